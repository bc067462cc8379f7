# A desktop of its own for a test that drives the real program from outside: Xvfb with a
# window manager (openbox) and a tray host (trayer), a home and runtime folder of its own
# (no other running copy is found, no file of the user's is touched), and the helpers the
# tests check with. Sourced; then `desktop_session NAME TOOL...` exits 77 (skipped) when a
# tool is missing.
#
# Nothing waits a fixed time for something to happen: every wait polls for what a person
# would see (a window mapped, active or gone, a file written) up to a generous bound, so a
# loaded machine makes the test slower, never wrong. The server picks a free display
# itself (-displayfd), so tests running side by side, of this checkout or another, never
# share one.

fail=0
pids=""
# The bound of every wait, in seconds.
wait_seconds=${TARVELO_WAIT_SECONDS:-30}

# until_true COMMAND...: true as soon as the command succeeds, false when it did not
# within the bound.
until_true() {
  deadline=$(($(date +%s) + wait_seconds))
  while :; do
    "$@" >/dev/null 2>&1 && return 0
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

desktop_session() {
  name="$1"; shift
  for tool in Xvfb openbox trayer xprop xwininfo xdotool "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$name: $tool not found, skipped"; exit 77; }
  done
  home=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-desktop.XXXXXX") || exit 1
  chmod 700 "$home"
  trap 'for p in $pids; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$home"' EXIT
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$home/display" 2>"$home/xvfb.log" &
  pids="$!"
  until_true test -s "$home/display" || { echo "FAIL $name: Xvfb did not start"; cat "$home/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$home/display")" QT_QPA_PLATFORM=xcb HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home" TMPDIR="$home"
  openbox >/dev/null 2>&1 &
  pids="$! $pids"
  until_true wm_running || { echo "FAIL $name: the window manager did not start"; exit 1; }
  # The tray host now and then stays unmapped when it starts while the window manager is
  # still settling; it is started afresh then, up to three times.
  for attempt in 1 2 3; do
    trayer --edge bottom --align right --widthtype request --heighttype pixel --height 24 >"$home/trayer.log" 2>&1 &
    tray_pid=$!
    (wait_seconds=$((wait_seconds / 3)); until_true tray_window) && break
    kill "$tray_pid" 2>/dev/null; wait "$tray_pid" 2>/dev/null
    tray_pid=""
  done
  [ -n "$tray_pid" ] || { echo "FAIL $name: the tray host did not start on $DISPLAY"; cat "$home/trayer.log"; exit 1; }
  pids="$tray_pid $pids"
}

# The window manager has announced itself on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
# The tray host's window, once it is shown.
tray_window() {
  t=$(xdotool search --onlyvisible --class trayer 2>/dev/null | head -1)
  [ -n "$t" ] && echo "$t"
}
# An icon docked in the tray host, which is as wide as its icons (2 pixels when empty).
tray_has_icon() { [ "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p')" -ge 16 ]; }

check() {  # check "what" command...: the command must succeed within the bound
  what="$1"; shift
  if until_true "$@"; then echo "ok   $what"; return 0; fi
  echo "FAIL $what"; fail=1; return 1
}
# wait_window NAME: prints the visible window of that name once it is there (empty when it
# did not come within the bound).
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_window() { until_true window_named_exists "$1" && window_named "$1"; }
window_named_exists() { [ -n "$(window_named "$1")" ]; }
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
hidden() { ! viewable "$1"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
no_window_named() { [ -z "$(window_named "$1")" ]; }
shot() { [ -n "$TARVELO_SHOT_DIR" ] && mkdir -p "$TARVELO_SHOT_DIR" && import -window root "$TARVELO_SHOT_DIR/$1"; }
