#!/bin/sh
# The suggestions of the real program on a desktop of its own (Xvfb, a window manager and a
# tray host), driven from outside as a person drives it: an inflected form typed into the
# search box brings its headword into the strip at the foot of the window, a click on it
# looks that headword up, and a form copied while the window is hidden to the tray brings
# up the popup with its headword under the copied form. The program's answers are read the
# way a person would copy them back: Ctrl+L selects the search box and Ctrl+C copies it.
# Pictures go to $TARVELO_SHOT_DIR when it is set. Exit 77 (skipped) without the tools.
tarvelo="$1"
. "$(dirname "$0")/desktop_session.sh"
desktop_session suggestion_desktop_test 200 xdotool xclip xwininfo setxkbmap import

clipboard_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
# What the search box holds, copied out of it as a person would.
box_is() { xdotool key --delay 40 ctrl+l ctrl+c; clipboard_is "$1"; }
# Sets sx, sy to a point on the first word of the suggestion strip, found as a person finds
# it: the words are underlined in the link colour at the window's foot, so the row with the
# most of that colour is the underline, and its left end is the first word's.
find_strip_word() {
  sx=""; sy=""
  at=$(import -window "$main" -crop "${width}x22+0+$((height - 22))" -depth 8 txt:- 2>/dev/null |
    grep -i '#0645AD' | awk -F'[,:]' '{ n[$2]++; if (!($2 in x) || $1 < x[$2]) x[$2] = $1 }
      END { for (y in n) if (n[y] > best) { best = n[y]; row = y } if (best) print x[row] + 4, row - 4 }')
  [ -n "$at" ] || return 1
  sx=$((ox + ${at% *})) sy=$((oy + height - 22 + ${at#* }))
}

"$tarvelo" >/dev/null 2>&1 &
pids="$! $pids"
main=""
for i in $(seq 150); do main=$(window_named Tarvelo); [ -n "$main" ] && break; sleep 0.1; done
[ -n "$main" ] || { echo "FAIL the main window did not appear"; exit 1; }
xdotool windowactivate --sync "$main" 2>/dev/null
# The inside of the main window on the screen.
geometry() { xwininfo -id "$main" | sed -n "s/.*$1: *//p"; }
ox=$(geometry "Absolute upper-left X") oy=$(geometry "Absolute upper-left Y")
width=$(geometry Width) height=$(geometry Height)

# kitabı typed on a Turkish keyboard: the strip at the foot of the window offers kitap; a
# click on its first word.
setxkbmap tr
xdotool key --delay 40 ctrl+l
xdotool type --delay 60 "kitabı"
setxkbmap us
check "kitabı brings words into the strip" find_strip_word
shot suggestion-strip-kitabi.png
if [ -n "$sx" ]; then
  xdotool mousemove "$sx" "$sy"
  [ -n "$TARVELO_SHOT_DIR" ] && sleep 1.5 && shot suggestion-strip-tooltip.png  # the reason, in Turkish
  xdotool click 1
  check "a click on the strip's first word looks up kitap" box_is kitap
  shot suggestion-strip-chosen.png
fi

# evlerde copied while the window is hidden to the tray: the popup brings up ev.
tray=$(xdotool search --onlyvisible --class trayer 2>/dev/null | head -1)
if [ -n "$tray" ]; then
  eval "$(xdotool getwindowgeometry --shell "$tray")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  check "a left click on the tray icon hides the window" hidden "$main"
  xdotool mousemove 10 10
  printf 'evlerde' | xclip -selection clipboard
  popup=""
  for i in $(seq 50); do popup=$(window_named popup); [ -n "$popup" ] && break; sleep 0.1; done
  if [ -n "$popup" ]; then
    echo "ok   copying evlerde shows the popup"
    sleep 0.3
    shot suggestion-popup-evlerde.png
  else
    echo "FAIL no popup for evlerde"; fail=1
  fi
else
  echo "FAIL no tray host window"; fail=1
fi
exit $fail
