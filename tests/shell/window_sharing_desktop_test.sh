#!/bin/sh
# The main window and the conjugator sharing the screen, on a desktop of its own (Xvfb, a
# window manager and a tray host), driven from outside as a person drives them: the
# conjugator's dictionary button brings the main window with the verb's entry in front of
# the conjugator, a click on either window brings that one to the front, and Enter in the
# conjugator's verb box conjugates. The program's answers are read as a person would copy
# them: Ctrl+L selects the search box and Ctrl+C copies it.
# Pictures go to $TARVELO_SHOT_DIR when it is set. Exit 77 (skipped) without the tools.
tarvelo="$1"
. "$(dirname "$0")/desktop_session.sh"
desktop_session window_sharing_desktop_test 250 xdotool xclip xwininfo xprop

clipboard_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
# The window manager's stacking order, bottom to top, as decimal window ids.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' |
    while read -r id; do [ -n "$id" ] && printf '%d\n' "$id"; done
}
# above A B: the frame of window A is above that of window B.
above() {
  order=$(stacking)
  a=$(echo "$order" | grep -n -x "$1" | cut -d: -f1)
  b=$(echo "$order" | grep -n -x "$2" | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
origin() {  # origin WINDOW: sets ox, oy to the top left corner of its inside
  ox=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  oy=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
}
click_at() { xdotool mousemove "$1" "$2" click 1; }

"$tarvelo" >/dev/null 2>&1 &
pids="$! $pids"
main=""
for i in $(seq 150); do main=$(window_named Tarvelo); [ -n "$main" ] && break; sleep 0.1; done
[ -n "$main" ] || { echo "FAIL the main window did not appear"; exit 1; }
check "the main window is active at start" active "$main"

origin "$main"
click_at $((ox + 391)) $((oy + 34))  # the conjugator's button
verbs=""
for i in $(seq 50); do verbs=$(window_named Fiiler); [ -n "$verbs" ] && break; sleep 0.1; done
[ -n "$verbs" ] || { echo "FAIL the conjugator did not open"; exit 1; }
check "the conjugator comes up in front" above "$verbs" "$main"
check "the conjugator is active" active "$verbs"

origin "$verbs"
click_at $((ox + 353)) $((oy + 63))  # the verb box
xdotool type --delay 50 "gelmek"
xdotool key Return
shot window-sharing-enter.png
click_at $((ox + 566)) $((oy + 63))  # the dictionary button
check "the dictionary button brings the main window in front of the conjugator" above "$main" "$verbs"
check "the main window is active" active "$main"
xdotool key --delay 40 ctrl+l ctrl+c
check "the main window looked the verb up" clipboard_is gelmek
shot window-sharing-looked-up.png

# Moved aside by the user, a click on either window brings that one to the front.
xdotool windowmove "$verbs" 620 100
moved() { [ "$(xwininfo -id "$verbs" | sed -n 's/.*Absolute upper-left X: *//p')" -ge 600 ]; }
check "the conjugator is moved aside" moved
origin "$verbs"
click_at $((ox + 400)) $((oy + 300))  # the sheet
check "a click brings the conjugator back to the front" above "$verbs" "$main"
origin "$main"
click_at $((ox + 60)) $((oy + 200))  # the word list
check "a click on the main window brings it to the front" above "$main" "$verbs"
shot window-sharing-side-by-side.png
exit $fail
