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
