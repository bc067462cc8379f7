#!/bin/sh
# `tarvelo WORD` on a desktop of its own (Xvfb, a window manager and a tray host), as a
# desktop shortcut runs it: the first start opens the window on the word, a later start
# shows its word in that window (also when the window is hidden to the tray) and ends at
# once, with no second window and no message. What the window shows is read the way a
# person would copy it back: Ctrl+L selects the search box and Ctrl+C copies it.
# Pictures go to $TARVELO_SHOT_DIR when it is set. Exit 77 (skipped) without the tools.
tarvelo="$1"
. "$(dirname "$0")/desktop_session.sh"
desktop_session start_word_desktop_test xclip

clipboard_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
box_is() { xdotool key --delay 40 ctrl+l ctrl+c; clipboard_is "$1"; }
windows_named_tarvelo() { xdotool search --onlyvisible --name '^Tarvelo$' 2>/dev/null | wc -l; }
# later WORD...: a later start, which must end by itself with status 0.
later() {
  "$tarvelo" "$@" >>"$HOME/later.out" 2>&1 &
  later_pid=$!
  pids="$later_pid $pids"
  until_true sh -c "! kill -0 $later_pid" || { echo "FAIL tarvelo $* did not end"; fail=1; return; }
  wait "$later_pid"
  status=$?
  [ "$status" = 0 ] || { echo "FAIL tarvelo $* ended with status $status"; cat "$HOME/later.out"; fail=1; }
}

"$tarvelo" kitap >"$HOME/tarvelo.out" 2>&1 &
pids="$! $pids"
main=$(wait_window Tarvelo) || { echo "FAIL the main window did not appear"; cat "$HOME/tarvelo.out"; exit 1; }
check "the first start opens on kitap" box_is kitap
shot start-word-kitap.png

later kalem
check "a later start shows kalem in the running window" box_is kalem
later --bulgarian книга
check "--bulgarian looks книга up" box_is книга
later "  evlerde."
check "a form with punctuation around it brings up its headword" box_is ev
shot start-word-later.png
check "there is still one main window" sh -c "[ \"\$(xdotool search --onlyvisible --name '^Tarvelo\$' | wc -l)\" = 1 ]"

# Hidden to the tray, the window comes back with the word.
tray=$(tray_window)
check "the program's icon is in the tray" tray_has_icon "$tray"
eval "$(xdotool getwindowgeometry --shell "$tray")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 mousemove 10 10
check "a left click on the tray icon hides the window" hidden "$main"
later masa
check "a later start brings the hidden window back" viewable "$main"
check "and it shows masa" box_is masa
grep -q . "$HOME/later.out" && { echo "FAIL the later starts said:"; cat "$HOME/later.out"; fail=1; }
exit $fail
