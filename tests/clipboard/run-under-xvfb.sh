#!/bin/sh
# Runs a test program on a virtual X server of its own with the xcb platform.
# The server picks its own free display (-displayfd), so runs side by side never meet on
# one display; -noreset keeps it up when its last client leaves, instead of refusing the
# connections made while it restarts. Exits 77 (skipped) when the virtual server or the clipboard tool is missing.
for tool in Xvfb xauth xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-under-xvfb: $tool not found, test skipped"
    exit 77
  fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX") || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 $server 2>/dev/null || { cat "$work/log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "run-under-xvfb: the server did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$@"
