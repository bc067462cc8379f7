#!/bin/sh
# Runs the keyboard-group probe on an X server of its own whose keymap holds the
# layouts us, tr and bg. The server picks a free display itself (-displayfd). Exit 77
# (skipped) where there is no Xvfb or setxkbmap.
probe="$1"
command -v Xvfb >/dev/null && command -v setxkbmap >/dev/null || exit 77
work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX") || exit 1
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 $xvfb 2>/dev/null || { cat "$work/log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "x11_groups_test: the server did not start" >&2; exit 1; }
display=":$(cat "$work/display")"
DISPLAY="$display" setxkbmap -layout us,tr,bg || exit 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$probe"
