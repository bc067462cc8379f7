#!/bin/sh
# The program on a desktop of its own (Xvfb, a window manager and a tray host), driven
# from outside as a person drives it: a left click on the tray icon hides and shows the
# main window, a second start brings the running window back, and a word copied while
# the window is hidden shows the popup, which stays while the pointer rests on it. The
# conjugator prints through the print dialog.
# Pictures go to $TARVELO_SHOT_DIR when it is set. Exit 77 (skipped) without the tools.
tarvelo="$1"
. "$(dirname "$0")/desktop_session.sh"
desktop_session desktop_test xclip

CUPS_SERVER="$HOME/no-print-server" "$tarvelo" >"$HOME/tarvelo.out" 2>&1 &
first=$!
pids="$first $pids"
main=$(wait_window Tarvelo) || { echo "FAIL the main window did not appear"; cat "$HOME/tarvelo.out"; exit 1; }
check "the main window is active at start" active "$main"

# The tool windows, opened from their tool buttons. Their captions are their own names,
# and the window manager offers neither minimise nor maximise for them.
origin() {  # origin WINDOW: sets ox, oy to the top left corner of its inside
  ox=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
  oy=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
}
click_at() { xdotool mousemove "$1" "$2" click 1; }
fixed_border() {  # no minimise or maximise function or button, and no maximising
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | tr -d ' ')
  functions=$(echo "$hints" | cut -d, -f2); decorations=$(echo "$hints" | cut -d, -f3)
  [ $((functions & 0x18)) -eq 0 ] && [ $((decorations & 0x60)) -eq 0 ] &&
    ! xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE
}
print_dialog_active() { p=$(window_named Print) && [ -n "$p" ] && active "$p"; }
origin "$main"
click_at $((ox + 391)) $((oy + 34))  # the conjugator's button
if verbs=$(wait_window Fiiler); then
  check "the conjugator's caption is Fiiler" sh -c "[ \"\$(xdotool getwindowname $verbs)\" = Fiiler ]"
  check "the conjugator has only the close box" fixed_border "$verbs"
  check "the conjugator takes the keyboard" active "$verbs"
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
  check "Print opens the print dialog" print_dialog_active
  shot conjugator-print.png
  xdotool key Return
  check "the print dialog closes on Enter" no_window_named Print
  check "the sheet is printed into the PDF file" grep -q "%%EOF" "$HOME/print.pdf"
  check "the conjugator has the keyboard again" active "$verbs"
  xdotool key Escape
  check "Escape closes the conjugator" no_window_named Fiiler
else
  echo "FAIL the conjugator did not open"; fail=1
fi
check "the main window has the keyboard again" active "$main"
origin "$main"
click_at $((ox + 366)) $((oy + 34))  # the number speller's button
if counter=$(wait_window Sayac); then
  check "the speller's caption is Sayac" sh -c "[ \"\$(xdotool getwindowname $counter)\" = Sayac ]"
  check "the speller has only the close box" fixed_border "$counter"
  check "the speller takes the keyboard" active "$counter"
  xdotool type --delay 50 "0"
  shot speller-zero.png
  xdotool key Escape
  check "Escape closes the speller" no_window_named Sayac
else
  echo "FAIL the number speller did not open"; fail=1
fi

# The tray icon: trayer holds one icon, so its middle is the icon. The program docks it
# once its window is painted.
tray=$(tray_window)
check "the program's icon is in the tray" tray_has_icon "$tray"
click_tray() {
  eval "$(xdotool getwindowgeometry --shell "$tray")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 mousemove 10 10
  # Two clicks within the double-click time would count as one.
  sleep 1
}
click_tray
check "a left click on the tray icon hides the window" hidden "$main"
click_tray
check "a second left click shows it again" viewable "$main"
check "the window shown from the tray is active" active "$main"

# A second start while the window is minimized: its message appears, and so does the window.
xdotool windowminimize "$main"
check "the window is minimized" hidden "$main"
"$tarvelo" >/dev/null 2>&1 &
second=$!
check "a second start brings the running window back" viewable "$main"
second_message() { xdotool search --onlyvisible --name "^Tarvelo\$" | grep -v "^$main\$" | head -1; }
if message=$(until_true second_message && second_message) && [ -n "$message" ]; then
  echo "ok   the second start shows its message"
  shot second-start.png
  xdotool windowactivate "$message" 2>/dev/null
  check "the message takes the keyboard" active "$message"
  xdotool key Return
else
  echo "FAIL the second start shows no message"; fail=1
fi
check "the second copy ends" sh -c "! kill -0 $second 2>/dev/null"
check "the first copy runs on" kill -0 "$first"
check "the main window is active again" active "$main"

# The popup: a long entry copied while the window is hidden to the tray.
click_tray
check "hidden again from the tray" hidden "$main"
printf 'doğru' | xclip -selection clipboard 2>/dev/null
if popup=$(wait_window popup); then
  echo "ok   copying a word shows the popup"
  eval "$(xdotool getwindowgeometry --shell "$popup")"
  [ "$HEIGHT" -gt 101 ] && echo "ok   the popup grew to ${WIDTH}x${HEIGHT}" || { echo "FAIL popup ${WIDTH}x${HEIGHT}"; fail=1; }
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  # Left alone the popup goes after seven ticks of 500 ms; the pointer on it keeps it up
  # past that.
  sleep 5
  shot popup-long.png
  viewable "$popup" && echo "ok   the popup stays while the pointer is over it" ||
    { echo "FAIL the popup left from under the pointer"; fail=1; }
  xdotool mousemove 10 10
  check "the popup goes once the pointer has left" hidden "$popup"
else
  echo "FAIL no popup"; fail=1
fi
exit $fail
