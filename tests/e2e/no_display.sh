# Without a display to open, Noverra names it in one line on standard error
# and ends with status 1: with DISPLAY unset or empty, naming a display where
# no X server runs, malformed, or naming a screen that the server lacks.
source "$(dirname "$0")/lib.sh" "$@"
start_display
install_bundle

# Runs Noverra with DISPLAY set to $1 ("unset": not set at all) and checks
# that it printed only the line $2, on standard error, and ended with status 1.
expect_refusal() {
  local display=$1 expected=$2 status=0
  (
    unset QT_QPA_PLATFORM DISPLAY
    [ "$display" = unset ] || export DISPLAY=$display
    exec timeout 20 "$work/bundle/bin/noverra"
  ) >"$work/stdout" 2>"$work/noverra.log" || status=$?
  [ "$status" != 124 ] || fail "Noverra did not end within 20 s with DISPLAY '${display}'"
  [ "$status" = 1 ] || fail "exit status $status with DISPLAY '${display}'"
  [ ! -s "$work/stdout" ] || fail "printed on standard output: $(cat "$work/stdout")"
  [ "$(cat "$work/noverra.log")" = "$expected" ] || fail "standard error is not just: $expected"
}

dead=
for number in $(seq 900 999); do
  [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || { dead=":$number"; break; }
done
[ -n "$dead" ] || fail "no free display number"

expect_refusal unset "noverra: cannot open display: DISPLAY is not set"
expect_refusal "" "noverra: cannot open display: DISPLAY is not set"
expect_refusal "$dead" "noverra: cannot open display \"$dead\""
expect_refusal "no display" "noverra: cannot open display \"no display\""
# The running test display has screen 0 only.
expect_refusal "$DISPLAY.5" "noverra: cannot open display \"$DISPLAY.5\""
echo "PASS: no display: one line naming it, status 1"
