# When its X server goes away, Noverra ends as Qt has it, with status 1 and
# Qt's line about the broken connection: no crash on the way out, here with
# the user's typing in a field and a message box waiting for an answer.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
start_noverra

read -r _ calculator < <(wait_for map Noverra 15 "$calculator_size")
focus_window "$calculator" "the calculator"
xdotool type --delay 50 ".25"
top=$(menu_bar_height "$calculator" 480)
click_at "$calculator" 90 $((top + 440))   # Calculate, without a likelihood ratio
box_shown() { [ "$(mapped_windows | wc -l)" -ge 2 ]; }
retry_for 2000 box_shown || fail "no message box came"
kill "$xvfb_pid"
xvfb_pid=
wait_for_exit
[ "$exit_status" = 1 ] || fail "exit status $exit_status after the X server went away"
grep -q "The X11 connection broke" "$work/noverra.log" || fail "no word of the broken connection"
echo "PASS: the X server went away; ended with status 1"
