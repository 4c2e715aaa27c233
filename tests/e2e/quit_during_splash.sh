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
read -r calculator_shown calculator < <(wait_for map Noverra 10 "$calculator_size")
xdotool windowfocus --sync "$calculator"
xdotool key ctrl+q
wait_until_none_mapped 500 || fail "windows still on screen half a second after Ctrl+Q: $(mapped_windows | tr '\n' ' ')"
read -r calculator_hidden _ < <(wait_for unmap Noverra 1 "$calculator_size")
# The wait lasts more than 2 s after the about window came: Ctrl+Q came in it.
quit_ms=$((calculator_hidden - about_shown))
[ "$quit_ms" -lt 2000 ] || fail "the calculator went ${quit_ms} ms after the about window came, not during the wait"

wait_for_exit
[ "$exit_status" = 0 ] || fail "exit status $exit_status after Ctrl+Q"
# At most 3 s of waiting, plus the way of the events and the polling here.
run_ms=$(((${EPOCHREALTIME/./} - about_seen) / 1000))
[ "$run_ms" -le 3500 ] || fail "Noverra ended ${run_ms} ms after the about window came"
echo "PASS: Ctrl+Q ${quit_ms} ms into the splash took every window away; ended with status 0"
