# The about window shows first, the calculator 2 to 3 seconds later; a typed
# calculation gives ".5000", which Ctrl+A and Ctrl+C put on the clipboard;
# closing the calculator window ends Noverra with status 0.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
start_noverra

wait_for_window "" 10 >/dev/null
about_shown=$(now_ms)
calculator=$(wait_for_window Noverra 10)
splash_ms=$(($(now_ms) - about_shown))
# Found by polling every 50 ms or so: allow for that around 2..3 s.
[ "$splash_ms" -ge 1900 ] && [ "$splash_ms" -le 3400 ] || fail "splash lasted ${splash_ms} ms"

xdotool windowfocus --sync "$calculator"
sleep 0.2
xdotool type --delay 50 ".25"
xdotool key Tab
xdotool type --delay 50 "3"

top=$(menu_bar_height "$calculator" 480)
click_at "$calculator" 90 $((top + 440))    # Calculate
sleep 0.3
click_at "$calculator" 487 $((top + 278))   # the result field
xdotool key ctrl+a ctrl+c
sleep 0.3
result=$(xclip -o -selection clipboard)
[ "$result" = ".5000" ] || fail "clipboard holds '$result', not .5000"

"$close_window" "$calculator"
status=$(wait_for_exit)
[ "$status" = 0 ] || fail "exit status $status after closing the calculator"
echo "PASS: splash ${splash_ms} ms, result $result, closed with status 0"
