#!/bin/sh
# Runs the keyboard-group probe on an X server of its own whose keymap holds the
# layouts us, tr and bg. Exit 77 (skipped) where there is no Xvfb or setxkbmap.
probe="$1"
command -v Xvfb >/dev/null && command -v setxkbmap >/dev/null || exit 77
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
[ -n "$display" ] || exit 77
Xvfb "$display" -noreset -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
for i in $(seq 50); do
  DISPLAY="$display" setxkbmap -layout us,tr,bg 2>/dev/null && break
  sleep 0.1
done
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$probe"
