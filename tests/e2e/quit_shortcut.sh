# Noverra starts on the X display, a Wayland session's WAYLAND_DISPLAY beside
# it or not, shows its calculator window, and Ctrl+Q ends it with status 0.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
export WAYLAND_DISPLAY=wayland-0
start_noverra
wait_for_calculator
focus_window "$calculator" "the calculator"
xdotool key ctrl+q
wait_for_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status after Ctrl+Q"
! grep -qi wayland "$work/noverra.log" || fail "Noverra looked for Wayland"
echo "PASS: Ctrl+Q quits with status 0"
