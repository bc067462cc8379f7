#!/bin/sh
# The command-line word book and speech, in a data folder of their own.
cli="$1"
fail=0
XDG_DATA_HOME=$(mktemp -d) || exit 1
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
book="$XDG_DATA_HOME/tarvelo/wordbook.tsv"

[ -z "$("$cli" wordbook list)" ] || { echo "FAIL a new word book is not empty"; fail=1; }
"$cli" wordbook add tr aba || { echo "FAIL add aba"; fail=1; }
"$cli" wordbook add bg книга || { echo "FAIL add книга"; fail=1; }
"$cli" wordbook add tr qqqq 2>/dev/null; [ $? = 2 ] || { echo "FAIL an unknown headword is not refused with 2"; fail=1; }
"$cli" wordbook frob 2>/dev/null; [ $? = 64 ] || { echo "FAIL wordbook frob is not a usage error"; fail=1; }
want="bg	книга	kitap
tr	aba	1. аба, груб вълнен плат | 2. абаджийска дреха"
got=$("$cli" wordbook list)
[ "$got" = "$want" ] || { printf 'FAIL list printed\n%s\nwanted\n%s\n' "$got" "$want"; fail=1; }

"$cli" wordbook export "$XDG_DATA_HOME/cards.tsv" || { echo "FAIL export"; fail=1; }
want='книга	kitap	bg-tr
aba	"1. аба, груб вълнен плат
2. абаджийска дреха"	tr-bg'
[ "$(cat "$XDG_DATA_HOME/cards.tsv")" = "$want" ] || { echo "FAIL export wrote"; cat "$XDG_DATA_HOME/cards.tsv"; fail=1; }
"$cli" wordbook export /nonexistent/folder/cards.tsv 2>/dev/null; [ $? = 1 ] || { echo "FAIL export to a missing folder"; fail=1; }

# A damaged word book is kept aside with a message, and a new one is started.
printf 'garbage\n' > "$book"
err=$("$cli" wordbook list 2>&1 >/dev/null)
case "$err" in *"wordbook.tsv.damaged"*) ;; *) echo "FAIL damaged file message: $err"; fail=1;; esac
[ "$(cat "$book.damaged")" = "garbage" ] || { echo "FAIL the damaged file was not kept"; fail=1; }

# A word book saved by a spreadsheet (CR LF, a byte order mark) is read, not set aside.
rm -f "$book.damaged"
printf '\357\273\277tarvelo word book 1\r\ntr\taba\tаба\r\n' > "$book"
got=$("$cli" wordbook list 2>&1)
[ "$got" = "tr	aba	аба" ] || { echo "FAIL a CR LF word book with a byte order mark: $got"; fail=1; }
[ ! -e "$book.damaged" ] || { echo "FAIL a CR LF word book was set aside"; fail=1; }

# A word book that is there but cannot be read is an error naming it (status 1), and is
# left as it is. Root reads any file: the commands then run as "nobody".
kept='tarvelo word book 1
tr	ev	къща'
printf '%s\n' "$kept" > "$book"
chmod 000 "$book"
as_user=
if [ "$(id -u)" = 0 ]; then
  chown -R 65534:65534 "$XDG_DATA_HOME"
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
for command in "list" "add tr aba" "export -"; do
  # shellcheck disable=SC2086
  err=$($as_user "$cli" wordbook $command 2>&1 >/dev/null)
  status=$?
  [ $status = 1 ] || { echo "FAIL wordbook $command on an unreadable file: status $status"; fail=1; }
  case "$err" in *"$book"*"Permission denied"*) ;; *) echo "FAIL wordbook $command does not say why: $err"; fail=1;; esac
done
chmod 600 "$book"
[ "$(cat "$book")" = "$kept" ] || { echo "FAIL the unreadable word book was changed"; cat "$book"; fail=1; }
[ ! -e "$book.damaged" ] || { echo "FAIL the unreadable word book was set aside"; fail=1; }
[ -n "$as_user" ] && chown -R 0:0 "$XDG_DATA_HOME"

# Speech to a wave file: a RIFF header and more than a few hundred milliseconds of sound.
for args in "tr merhaba" "bg здравей"; do
  set -- $args
  rm -f "$XDG_DATA_HOME/w.wav"
  "$cli" say "$1" "$2" --wav "$XDG_DATA_HOME/w.wav" || { echo "FAIL say $args"; fail=1; continue; }
  size=$(wc -c < "$XDG_DATA_HOME/w.wav")
  [ "$(head -c 4 "$XDG_DATA_HOME/w.wav")" = RIFF ] && [ "$size" -gt 10000 ] ||
    { echo "FAIL say $args wrote $size bytes"; fail=1; }
done
"$cli" say xx word --wav /dev/null 2>/dev/null; [ $? = 64 ] || { echo "FAIL say xx is not a usage error"; fail=1; }
exit $fail
