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
desktop_session suggestion_desktop_test xclip setxkbmap import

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

"$tarvelo" >"$HOME/tarvelo.out" 2>&1 &
pids="$! $pids"
main=$(wait_window Tarvelo) || { echo "FAIL the main window did not appear"; cat "$HOME/tarvelo.out"; exit 1; }
check "the main window is active at start" active "$main"
# The inside of the main window on the screen.
geometry() { xwininfo -id "$main" | sed -n "s/.*$1: *//p"; }
ox=$(geometry "Absolute upper-left X") oy=$(geometry "Absolute upper-left Y")
width=$(geometry Width) height=$(geometry Height)

# kitabı typed on a Turkish keyboard: the strip at the foot of the window offers kitap; a
# click on its first word. The keys reach the program before the change back to "us" (one
# stream of events), so they are read on the Turkish keyboard however late it reads them.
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
tray=$(tray_window)
check "the program's icon is in the tray" tray_has_icon "$tray"
eval "$(xdotool getwindowgeometry --shell "$tray")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 mousemove 10 10
check "a left click on the tray icon hides the window" hidden "$main"
printf 'evlerde' | xclip -selection clipboard 2>/dev/null
if popup=$(wait_window popup); then
  echo "ok   copying evlerde shows the popup"
  shot suggestion-popup-evlerde.png
else
  echo "FAIL no popup for evlerde"; fail=1
fi
exit $fail
