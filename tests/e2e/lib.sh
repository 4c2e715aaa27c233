# Shared steps of the end-to-end tests: a private Xvfb display, the bundle
# installed into a temporary folder, Noverra started in it, and its windows
# followed through X events.
# Usage from a test: source lib.sh <build dir> <folder of the X tools>

set -euo pipefail
build_dir=$1
tools=$2
work=$(mktemp -d)
noverra_pid=
watcher_pid=
wm_pid=
xvfb_pid=
exit_status=

cleanup() {
  local pid
  for pid in "$noverra_pid" "$watcher_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- window events:" >&2; cat "$work/events" >&2 || true
  echo "--- Noverra's output:" >&2; cat "$work/noverra.log" >&2 || true
  exit 1
}

# Runs the command again every 20 ms until it succeeds, for up to $1
# milliseconds; its output passes on, and false when it never succeeded.
retry_for() {
  local deadline=$((${EPOCHREALTIME/./} / 1000 + $1))
  shift
  until "$@"; do
    [ $((${EPOCHREALTIME/./} / 1000)) -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  retry_for 5000 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  "$tools/x_window_events" >"$work/events" &
  watcher_pid=$!
  retry_for 5000 grep -q ready "$work/events" 2>/dev/null || fail "the window watcher did not start"
}

# A window manager on the display, as on a desktop; the window watcher then
# sees the manager's frames, not Noverra's windows, so find_window and
# wm_state follow them instead.
start_window_manager() {
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  retry_for 5000 window_manager_running || fail "openbox did not start"
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Waits up to $3 seconds for a window on screen titled exactly $1 and sized
# as $2 says (a pattern for "<width>x<height>"); prints its id.
find_window() {
  retry_for $((${3:-10} * 1000)) window_on_screen "$1" "$2" || fail "no window titled '$1' on screen"
}

# Prints the id of a window on screen titled exactly $1 and sized as $2 says;
# false when there is none.
window_on_screen() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -Eq "Geometry: ($2)$" && { echo "$id"; return 0; }
  done
  return 1
}

# Whether window $1 is the one the window manager shows as active.
is_active() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]
}

# The window's state as the window manager keeps it: Normal or Iconic.
wm_state() {
  xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}

# Waits up to $3 seconds until window $1 is in state $2.
wait_for_state() {
  retry_for $((${3:-5} * 1000)) in_state "$1" "$2"
}

in_state() {
  [ "$(wm_state "$1")" = "$2" ]
}

install_bundle() {
  cmake --install "$build_dir" --prefix "$work/bundle" >/dev/null
}

start_noverra() {
  unset QT_QPA_PLATFORM
  "$work/bundle/bin/noverra" >"$work/noverra.log" 2>&1 &
  noverra_pid=$!
}

# Sizes that tell Noverra's windows apart: the about window and the
# calculator are both titled "Noverra".
about_size=473x303
calculator_size='610x[0-9]+'

# Waits up to $3 seconds for the first "map" or "unmap" ($1) of a window
# titled exactly $2 and, when $4 is given, sized as it says (a pattern for
# "<width>x<height>"); prints "<ms> <window id>".
wait_for() {
  retry_for $((${3:-10} * 1000)) first_event "$1" "$2" "${4:-.*}" || fail "no $1 of a window titled '$2'"
}

# Prints "<ms> <window id>" of the first event $1 of a window titled exactly
# $2 and sized as $3 says; false when there is none yet.
first_event() {
  local line
  line=$(awk -v what="$1" -v title="$2" -v size="^($3)$" \
    '$2 == what && $4 ~ size { name = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ ?/, "", name); if (name == title) { print $1, $3; exit } }' \
    "$work/events")
  [ -n "$line" ] && echo "$line"
}

# The windows on screen: those whose last event is a map.
mapped_windows() {
  awk '{ state[$3] = $2 } END { for (id in state) if (state[id] == "map") print id }' "$work/events"
}

# How many window events the watcher has seen: a mark for mapped_after.
events_seen() {
  wc -l <"$work/events"
}

# Whether a window came on screen after the first $1 window events.
mapped_after() {
  tail -n "+$(($1 + 1))" "$work/events" | grep -q '^[0-9]* map '
}

# Whether at least $1 windows are on screen.
windows_mapped() {
  [ "$(mapped_windows | wc -l)" -ge "$1" ]
}

# Waits up to $1 milliseconds until no window is on screen; false if one
# still is.
wait_until_none_mapped() {
  retry_for "$1" none_mapped
}

none_mapped() {
  [ -z "$(mapped_windows)" ]
}

# After Ctrl+Q while the splash waits: every window is off the screen within
# half a second, and Noverra ends with status 0 by the end of the wait, which
# began when the about window was seen at $1 (EPOCHREALTIME's digits).
expect_quit_during_splash() {
  wait_until_none_mapped 500 || fail "windows still on screen half a second after Ctrl+Q: $(mapped_windows | tr '\n' ' ')"
  wait_for_exit
  [ "$exit_status" = 0 ] || fail "exit status $exit_status after Ctrl+Q"
  # At most 3 s of waiting, plus the way of the events and the polling here.
  local run_ms=$(((${EPOCHREALTIME/./} - $1) / 1000))
  [ "$run_ms" -le 3500 ] || fail "Noverra ended ${run_ms} ms after the about window came"
}

# Waits for Noverra to end and sets exit_status.
wait_for_exit() {
  local status=0
  retry_for 5000 noverra_ended || fail "Noverra did not end"
  wait "$noverra_pid" || status=$?
  noverra_pid=
  exit_status=$status
}

noverra_ended() {
  ! kill -0 "$noverra_pid" 2>/dev/null
}

# Gives window $1 the keyboard focus; $2 names the window should it never
# get it.
focus_window() {
  xdotool windowfocus "$1" 2>/dev/null || fail "$2 never got the keyboard focus: the window is gone"
  retry_for 5000 has_focus "$1" || fail "$2 never got the keyboard focus"
}

# Window ids are compared as numbers: the watcher prints them in hex,
# xdotool in decimal.
has_focus() {
  [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$(($1))" ]
}

# Clicks at a point of a window, counted from its top-left corner, with the
# left button or with button $4.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

# Waits up to 15 s for the calculator window; sets calculator (its id) and
# top (the height of the menu bar above its content), which the calculator's
# steps below take.
wait_for_calculator() {
  read -r _ calculator < <(wait_for map Noverra 15 "$calculator_size")
  top=$(menu_bar_height "$calculator" 480)
}

click_calculate() { click_at "$calculator" 90 $((top + 440)); }
click_help_button() { click_at "$calculator" 530 $((top + 440)); }

# Copies the result field as a user does and fails unless it holds $1.
expect_result() {
  click_at "$calculator" 487 $((top + 278))
  xdotool key ctrl+a ctrl+c
  retry_for 2000 clipboard_holds "$1" || fail "the result is '$(clipboard)', not $1"
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_holds() { [ "$(clipboard)" = "$1" ]; }

# The height of the menu bar above a window's content of $2 pixels.
menu_bar_height() {
  local height
  height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
  echo $((height - $2))
}
