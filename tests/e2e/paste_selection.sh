# The X selection pasted with the middle button goes into a number field
# whole, trimmed of blanks and line ends, or not at all: "2,5" leaves the
# ratio empty, so "Calculate" asks for it instead of computing with 25;
# " 2.5" and a line end then give .5172 for a pretest of .3. The read-only
# result field takes no paste, also when it is empty.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
start_noverra

wait_for_calculator
focus_window "$calculator" "the calculator"
xdotool type --delay 50 ".3"

# xclip keeps serving the selection in the background until the next owner
# takes it; its output must not hold the test's open. Both sides of the
# comparison lose their trailing line ends.
select_text() {
  printf '%s' "$1" | xclip -selection primary >/dev/null 2>&1
  retry_for 2000 selection_holds "$1" || fail "the X selection never held '$1'"
}
selection_holds() { [ "$(xclip -o -selection primary 2>/dev/null)" = "$(printf '%s' "$1")" ]; }
paste_into_ratio() { click_at "$calculator" 320 $((top + 277)) 2; }
paste_into_result() { click_at "$calculator" 487 $((top + 278)) 2; }
# The pixels inside the result field's frame that differ from its background.
result_ink() { "$tools/x_ink_pixels" "$calculator" 442 $((top + 271)) 90 14; }
box_gone() { ! windows_mapped 2; }

select_text "2,5"
paste_into_ratio
click_calculate
retry_for 2000 windows_mapped 2 || fail "no message box: the paste of '2,5' went into the ratio field"
xdotool key Return
retry_for 2000 box_gone || fail "the message box stayed"

select_text $' 2.5\n'
paste_into_ratio
click_calculate
expect_result .5172

# A shown result fills the field; emptied by an edit of the ratio, it has
# room, and still takes no paste.
[ "$(result_ink)" -gt 0 ] || fail "no ink where the result field shows .5172"
click_at "$calculator" 320 $((top + 277))
xdotool key BackSpace
select_text "9"
paste_into_result
# Whatever came before this copy of the pretest is drawn once it is done.
click_at "$calculator" 134 $((top + 278))
xdotool key ctrl+a ctrl+c
retry_for 2000 clipboard_holds .3 || fail "the pretest is '$(clipboard)', not .3"
[ "$(result_ink)" = 0 ] || fail "the middle button put '9' into the read-only result field"
echo "PASS: '2,5' refused whole, ' 2.5' and a line end taken as 2.5, result .5172; the result field took no paste"
