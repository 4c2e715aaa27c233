# Under a window manager, as on a desktop: a minimised window that Noverra
# shows comes back in front. "?" brings back the minimised help window,
# Window > Control in the help window the minimised calculator.
source "$(dirname "$0")/lib.sh" "$@"
start_display
start_window_manager
install_bundle
start_noverra

calculator=$(find_window Noverra '610x[0-9]+' 15)
top=$(menu_bar_height "$calculator" 480)

click_help_button
help=$(find_window Info '550x[0-9]+')
xdotool windowminimize "$help"
wait_for_state "$help" Iconic || fail "the help window did not minimise: $(wm_state "$help")"
click_help_button
wait_for_state "$help" Normal || fail "\"?\" left the minimised help window $(wm_state "$help")"
retry_for 2000 is_active "$help" || fail "the help window came back, but not in front"

xdotool windowminimize "$calculator"
wait_for_state "$calculator" Iconic || fail "the calculator did not minimise: $(wm_state "$calculator")"
seen=$(events_seen)
click_at "$help" 107 $(($(menu_bar_height "$help" 480) / 2))   # the Window menu
retry_for 2000 mapped_after "$seen" || fail "the Window menu did not open"
click_at "$help" 120 $(($(menu_bar_height "$help" 480) + 12))  # Control, its first item
wait_for_state "$calculator" Normal || fail "Window > Control left the minimised calculator $(wm_state "$calculator")"
retry_for 2000 is_active "$calculator" || fail "the calculator came back, but not in front"
echo "PASS: \"?\" and Window > Control brought back minimised windows in front"
