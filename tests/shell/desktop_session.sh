# A desktop of its own for a test that drives the real program from outside: Xvfb with a
# window manager (openbox) and a tray host (trayer), a home and runtime folder of its own
# (no other running copy is found, no file of the user's is touched), and the helpers the
# tests check with. Sourced; then `desktop_session NAME FIRST_DISPLAY TOOL...` exits 77
# (skipped) when a tool is missing or no display number from FIRST_DISPLAY on is free.

fail=0
pids=""

desktop_session() {
  name="$1"; first="$2"; shift 2
  for tool in Xvfb openbox trayer xdpyinfo "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$name: $tool not found, skipped"; exit 77; }
  done
  display=""
  for n in $(seq "$first" $((first + 49))); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
  done
  [ -n "$display" ] || exit 77
  home=$(mktemp -d)
  chmod 700 "$home"
  export DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home"
  trap 'for p in $pids; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$home"' EXIT
  Xvfb "$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
  pids="$!"
  for i in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids="$! $pids"
  trayer --edge bottom --align right --widthtype request --heighttype pixel --height 24 >/dev/null 2>&1 &
  pids="$! $pids"
  sleep 1
}

check() {  # check "what" command...: the command must succeed within five seconds
  what="$1"; shift
  for i in $(seq 50); do "$@" >/dev/null 2>&1 && { echo "ok   $what"; return 0; }; sleep 0.1; done
  echo "FAIL $what"; fail=1; return 1
}
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
hidden() { ! viewable "$1"; }
shot() { [ -n "$TARVELO_SHOT_DIR" ] && mkdir -p "$TARVELO_SHOT_DIR" && import -window root "$TARVELO_SHOT_DIR/$1"; }
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
