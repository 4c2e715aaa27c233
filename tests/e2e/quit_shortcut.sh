# Noverra starts, shows its calculator window, and Ctrl+Q ends it with status 0.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
start_noverra
calculator=$(wait_for_window Noverra 15)
xdotool windowfocus --sync "$calculator"
xdotool key ctrl+q
status=$(wait_for_exit)
[ "$status" = 0 ] || fail "exit status $status after Ctrl+Q"
echo "PASS: Ctrl+Q quits with status 0"
