#!/bin/sh
# The program on a desktop of its own (Xvfb, a window manager and a tray host), driven
# from outside as a person drives it: a left click on the tray icon hides and shows the
# main window, a second start brings the running window back, and a word copied while
# the window is hidden shows the popup, which stays while the pointer rests on it. The
# conjugator prints through the print dialog.
# Pictures go to $TARVELO_SHOT_DIR when it is set. Exit 77 (skipped) without the tools.
tarvelo="$1"
. "$(dirname "$0")/desktop_session.sh"
desktop_session desktop_test 150 xdotool xclip xwininfo

active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

CUPS_SERVER="$HOME/no-print-server" "$tarvelo" >/dev/null 2>&1 &
pids="$! $pids"
main=""
for i in $(seq 150); do main=$(window_named Tarvelo); [ -n "$main" ] && break; sleep 0.1; done
[ -n "$main" ] || { echo "FAIL the main window did not appear"; exit 1; }
check "the main window is active at start" active "$main"

# The tool windows, opened from their tool buttons. Their captions are their own names,
# and the window manager offers neither minimise nor maximise for them.
origin() {  # origin WINDOW: sets ox, oy to the top left corner of its inside
  ox=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  oy=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
}
click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
fixed_border() {  # no minimise or maximise function or button, and no maximising
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | tr -d ' ')
  functions=$(echo "$hints" | cut -d, -f2); decorations=$(echo "$hints" | cut -d, -f3)
  [ $((functions & 0x18)) -eq 0 ] && [ $((decorations & 0x60)) -eq 0 ] &&
    ! xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE
}
origin "$main"
click_at $((ox + 391)) $((oy + 34))  # the conjugator's button
verbs=""
for i in $(seq 50); do verbs=$(window_named Fiiler); [ -n "$verbs" ] && break; sleep 0.1; done
if [ -n "$verbs" ]; then
  check "the conjugator's caption is Fiiler" sh -c "[ \"\$(xdotool getwindowname $verbs)\" = Fiiler ]"
  check "the conjugator has only the close box" fixed_border "$verbs"
  origin "$verbs"
  click_at $((ox + 353)) $((oy + 63))  # the input box
  xdotool type --delay 50 "gelmek"
  click_at $((ox + 530)) $((oy + 63))  # conjugate
  click_at $((ox + 77)) $((oy + 76))   # the definite past
  shot conjugator-tense-change.png
  # Print opens the print module beside the program and its print dialog. With no print
  # server (CUPS_SERVER names none) the dialog offers a PDF file in the home folder only,
  # so Enter prints there and nothing reaches a real printer.
  click_at $((ox + 423)) $((oy + 20))  # Печат
  check "Print opens the print dialog" sh -c '[ -n "$(xdotool search --onlyvisible --name "^Print\$")" ]'
  shot conjugator-print.png
  xdotool key Return
  check "the print dialog closes on Enter" sh -c '[ -z "$(xdotool search --onlyvisible --name "^Print\$")" ]'
  check "the sheet is printed into the PDF file" grep -q "%%EOF" "$HOME/print.pdf"
  xdotool key Escape
  check "Escape closes the conjugator" sh -c "[ -z \"\$(xdotool search --onlyvisible --name '^Fiiler\$')\" ]"
else
  echo "FAIL the conjugator did not open"; fail=1
fi
origin "$main"
click_at $((ox + 366)) $((oy + 34))  # the number speller's button
counter=""
for i in $(seq 50); do counter=$(window_named Sayac); [ -n "$counter" ] && break; sleep 0.1; done
if [ -n "$counter" ]; then
  check "the speller's caption is Sayac" sh -c "[ \"\$(xdotool getwindowname $counter)\" = Sayac ]"
  check "the speller has only the close box" fixed_border "$counter"
  xdotool type --delay 50 "0"
  sleep 0.5
  shot speller-zero.png
  xdotool key Escape
  check "Escape closes the speller" sh -c "[ -z \"\$(xdotool search --onlyvisible --name '^Sayac\$')\" ]"
else
  echo "FAIL the number speller did not open"; fail=1
fi

# The tray icon: trayer holds one icon, so its middle is the icon.
tray=$(xdotool search --onlyvisible --class trayer 2>/dev/null | head -1)
if [ -n "$tray" ]; then
  eval "$(xdotool getwindowgeometry --shell "$tray")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  check "a left click on the tray icon hides the window" hidden "$main"
  sleep 1  # not a double click
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  check "a second left click shows it again" viewable "$main"
  xdotool mousemove 10 10
else
  echo "FAIL no tray host window"; fail=1
fi

# A second start while the window is minimized: its message appears, and so does the window.
xdotool windowminimize "$main"
check "the window is minimized" hidden "$main"
"$tarvelo" >/dev/null 2>&1 &
second=$!
check "a second start brings the running window back" viewable "$main"
message=""
for i in $(seq 50); do message=$(xdotool search --onlyvisible --name "^Tarvelo\$" | grep -v "^$main\$" | head -1); [ -n "$message" ] && break; sleep 0.1; done
shot second-start.png
if [ -n "$message" ]; then
  echo "ok   the second start shows its message"
  xdotool windowactivate --sync "$message" key Return 2>/dev/null
else
  echo "FAIL the second start shows no message"; fail=1
fi
check "the second copy ends" sh -c "! kill -0 $second 2>/dev/null"
check "the first copy runs on" kill -0 "$(echo "$pids" | cut -d' ' -f1)"

# The popup: a long entry copied while the window is hidden to the tray.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
check "hidden again from the tray" hidden "$main"
printf 'doğru' | xclip -selection clipboard
popup=""
for i in $(seq 50); do popup=$(window_named popup); [ -n "$popup" ] && break; sleep 0.1; done
if [ -n "$popup" ]; then
  echo "ok   copying a word shows the popup"
  eval "$(xdotool getwindowgeometry --shell "$popup")"
  [ "$HEIGHT" -gt 101 ] && echo "ok   the popup grew to ${WIDTH}x${HEIGHT}" || { echo "FAIL popup ${WIDTH}x${HEIGHT}"; fail=1; }
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  sleep 5
  shot popup-long.png
  viewable "$popup" && echo "ok   the popup stays while the pointer is over it" ||
    { echo "FAIL the popup left from under the pointer"; fail=1; }
  xdotool mousemove 10 10
  sleep 5
  hidden "$popup" && echo "ok   the popup goes once the pointer has left" || { echo "FAIL the popup stays"; fail=1; }
else
  echo "FAIL no popup"; fail=1
fi
exit $fail
