# When its X server goes away, Noverra ends as Qt has it, with status 1 and
# Qt's line about the broken connection: no crash on the way out, whatever is
# open then beside the calculator (the user's typing in a field in each case).
source "$(dirname "$0")/lib.sh" "$@"
install_bundle

# What is open beside the calculator window when the X server goes.
open_nothing() { :; }

open_a_message_box() {
  click_calculate   # without a likelihood ratio
  retry_for 2000 windows_mapped 2 || fail "no message box came"
}

open_the_help_window() {
  click_help_button
  wait_for map Info 5 >/dev/null
}

# Starts Noverra on a display of its own, opens what $1 names, takes the X
# server away and checks how Noverra ended.
expect_clean_end_with() {
  local opened=$1
  start_display
  start_noverra
  wait_for_calculator
  focus_window "$calculator" "the calculator"
  xdotool type --delay 50 ".25"
  "open_${opened// /_}"
  kill "$xvfb_pid"
  xvfb_pid=
  wait_for_exit
  [ "$exit_status" = 1 ] || fail "with $opened open: exit status $exit_status after the X server went away"
  grep -q "The X11 connection broke" "$work/noverra.log" || fail "with $opened open: no word of the broken connection"
}

for opened in nothing "a message box" "the help window"; do
  expect_clean_end_with "$opened"
done
echo "PASS: the X server went away with nothing, a message box or the help window open; ended with status 1 each time"
