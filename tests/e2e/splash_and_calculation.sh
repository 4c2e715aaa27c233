# The about window shows first, for 2 to 3 seconds, then the calculator; a
# typed calculation gives ".5000", which Ctrl+A and Ctrl+C put on the
# clipboard; closing the calculator window ends Noverra with status 0.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
start_noverra

read -r about_shown about < <(wait_for map Noverra 10 "$about_size")
read -r about_hidden _ < <(wait_for unmap Noverra 10 "$about_size")
read -r calculator_shown calculator < <(wait_for map Noverra 10 "$calculator_size")
splash_ms=$((about_hidden - about_shown))
# At most 3 s of waiting, plus the last pass of the wait and the X server's
# way to the watcher: a few milliseconds, given 100 here.
[ "$splash_ms" -gt 2000 ] && [ "$splash_ms" -le 3100 ] || fail "the about window stayed ${splash_ms} ms"
[ "$calculator_shown" -ge "$about_hidden" ] || fail "the calculator came before the splash ended"

focus_window "$calculator" "the calculator"
xdotool type --delay 50 ".25"
xdotool key Tab
xdotool type --delay 50 "3"

top=$(menu_bar_height "$calculator" 480)
click_calculate
expect_result .5000

"$tools/x_close_window" "$calculator"
wait_for_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status after closing the calculator"
echo "PASS: about window ${splash_ms} ms, result .5000, closed with status 0"
