# The copyright line shows while the pointer is over the banner and hides
# once the pointer leaves it, also when it leaves down across the line itself
# (which lies over the banner's lower edge) onto the window's background.
# The path is walked several times at a user's pace.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
start_noverra
wait_for_calculator

# The line's pixels drawn on the window's white: content 45..561 x 87..104.
line_ink() {
  "$tools/x_ink_pixels" "$calculator" 45 $((top + 87)) 516 17
}

# Waits up to 2 s for the line to be shown ("-gt") or hidden ("-eq").
wait_for_line() {
  retry_for 2000 line_ink_is "$1"
}

line_ink_is() {
  [ "$(line_ink)" "$1" 0 ]
}

# The pointer to content coordinates, resting there as a user's hand does.
move_to() {
  xdotool mousemove --window "$calculator" "$1" $((top + $2))
  sleep 0.15
}

xdotool mousemove 0 0
for round in 1 2 3 4 5; do
  move_to 300 50
  wait_for_line -gt || fail "round $round: the line did not show with the pointer on the banner"
  move_to 300 95
  move_to 300 150
  wait_for_line -eq || fail "round $round: the line stayed shown with the pointer below the banner"
done
echo "PASS: the copyright line showed on the banner and hid below it, 5 times"
