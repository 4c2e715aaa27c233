# Quit is done at once while the splash still waits: a click skips the about
# window, Ctrl+Q in the calculator takes every window off the screen within
# half a second, and Noverra ends with status 0 by the end of the wait.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle
start_noverra

read -r about_shown about < <(wait_for map Noverra 10 "$about_size")
about_seen=${EPOCHREALTIME/./}
click_at "$about" 50 50
read -r _ calculator < <(wait_for map Noverra 10 "$calculator_size")
focus_window "$calculator" "the calculator"
xdotool key ctrl+q
expect_quit_during_splash "$about_seen"

read -r calculator_hidden _ < <(wait_for unmap Noverra 1 "$calculator_size")
# The wait lasts more than 2 s after the about window came: Ctrl+Q came in it.
quit_ms=$((calculator_hidden - about_shown))
[ "$quit_ms" -lt 2000 ] || fail "the calculator went ${quit_ms} ms after the about window came, not during the wait"
echo "PASS: Ctrl+Q ${quit_ms} ms into the splash took every window away; ended with status 0"
