#!/bin/sh
# The real program and tarvelo-cli writing one word book, driven from outside on a desktop
# of its own: a star in the window after a word added on the command line keeps that word,
# and a word book that cannot be read is reported in a message box and left as it is.
# Pictures go to $TARVELO_SHOT_DIR when it is set. Exit 77 (skipped) without the tools.
tarvelo="$1"
cli="$2"
. "$(dirname "$0")/../shell/desktop_session.sh"
desktop_session word_book_desktop_test
book="$XDG_DATA_HOME/tarvelo/wordbook.tsv"
mkdir -p "$XDG_DATA_HOME/tarvelo"

start() {  # starts the program and waits for its main window (sets pid and main)
  "$tarvelo" >/dev/null 2>&1 &
  pid=$!
  pids="$pid $pids"
  main=$(wait_window Tarvelo) || { echo "FAIL the main window did not appear"; exit 1; }
}
stop() {  # SIGTERM, as a logout sends it; the program must end with status 0
  kill -TERM "$pid"
  until_true sh -c "! kill -0 $pid"
  wait "$pid"
  status=$?
  [ "$status" = 0 ] && echo "ok   SIGTERM ends the program" || { echo "FAIL SIGTERM: status $status"; fail=1; }
}
star() {  # star WORD: looks WORD up in the search box and stars it with Ctrl+D
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
  xdotool key ctrl+d
}
in_book() { grep -q "^tr	$1	" "$book"; }

start
xdotool windowactivate "$main" 2>/dev/null
check "the main window is active" active "$main"
star kitap
check "the star writes kitap into the word book" in_book kitap
"$cli" wordbook add tr ev || { echo "FAIL tarvelo-cli wordbook add tr ev"; fail=1; }
star okul
check "the next star writes okul" in_book okul
check "and keeps the word the command line added" in_book ev
check "and kitap" in_book kitap
shot word-book-star.png
stop
check "nothing is left beside the word book" sh -c "! ls '$XDG_DATA_HOME/tarvelo' | grep -q tmp"

# A folder where the word book should be: the program says so and leaves it alone.
rm -f "$book"
mkdir "$book"
start
other_window() { xdotool search --onlyvisible --name "^Tarvelo\$" | grep -v "^$main\$" | head -1; }
message_up() { [ -n "$(other_window)" ]; }
message=""
until_true message_up && message=$(other_window)
shot word-book-unreadable.png
if [ -n "$message" ]; then
  echo "ok   an unreadable word book is reported"
  xdotool windowactivate "$message" 2>/dev/null
  check "the message takes the keyboard" active "$message"
  xdotool key Return
else
  echo "FAIL no message about the unreadable word book"; fail=1
fi
xdotool windowactivate "$main" 2>/dev/null
check "the main window has the keyboard again" active "$main"
star ev
stop
check "the unreadable word book is left as it is" test -d "$book"
check "and not set aside" test ! -e "$book.damaged"
exit $fail
