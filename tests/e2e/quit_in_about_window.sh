# The application's menu bar serves the about window, which shows none: Ctrl+Q
# in it while the splash waits takes it off the screen within half a second,
# the calculator never comes, and Noverra ends with status 0 by the end of the
# wait.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
start_noverra

read -r _ about < <(wait_for map Noverra 10 "$about_size")
about_seen=${EPOCHREALTIME/./}
focus_window "$about" "the about window"
xdotool key ctrl+q
expect_quit_during_splash "$about_seen"

! grep -Eq "^[0-9]+ map [^ ]+ ($calculator_size) Noverra$" "$work/events" || fail "the calculator came after Ctrl+Q"
echo "PASS: Ctrl+Q in the about window during the splash quit at once; ended with status 0"
