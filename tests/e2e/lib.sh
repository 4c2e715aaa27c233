# Shared steps of the end-to-end tests: a private Xvfb display, the bundle
# installed into a temporary folder, and Noverra started in it.
# Usage from a test: source lib.sh <build dir> <x_close_window>

set -euo pipefail
build_dir=$1
close_window=$2
work=$(mktemp -d)
noverra_pid=
xvfb_pid=

cleanup() {
  [ -n "$noverra_pid" ] && kill "$noverra_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

install_bundle() {
  cmake --install "$build_dir" --prefix "$work/bundle" >/dev/null
}

start_noverra() {
  unset QT_QPA_PLATFORM
  "$work/bundle/bin/noverra" >"$work/noverra.log" 2>&1 &
  noverra_pid=$!
}

# The visible window of Noverra whose title is exactly $1 (empty for the
# untitled about window), within $2 seconds.
wait_for_window() {
  local title=$1 deadline=$(($(date +%s) + ${2:-10})) id name
  while [ "$(date +%s)" -le "$deadline" ]; do
    for id in $(xdotool search --onlyvisible --pid "$noverra_pid" '' 2>/dev/null); do
      name=$(xdotool getwindowname "$id" 2>/dev/null || true)
      if [ "$name" = "$title" ]; then echo "$id"; return 0; fi
    done
    sleep 0.05
  done
  fail "no visible window titled '$title'"
}

# Waits for Noverra to end; prints its exit status.
wait_for_exit() {
  local status=0
  for _ in $(seq 100); do kill -0 "$noverra_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$noverra_pid" 2>/dev/null && fail "Noverra did not end"
  wait "$noverra_pid" || status=$?
  noverra_pid=
  echo "$status"
}

# Clicks at a point of a window's content area.
click_at() {
  local window=$1 x=$2 y=$3
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The height of the menu bar above a window's content of $2 pixels.
menu_bar_height() {
  local height
  height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
  echo $((height - $2))
}
