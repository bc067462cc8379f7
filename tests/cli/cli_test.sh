#!/bin/sh
# The command-line companion over the dictionary built into it.
cli="$1"
fail=0
check() {  # check "description" expected-status expected-output command...
  desc="$1"; want_status="$2"; want_out="$3"; shift 3
  out=$("$@" 2>/dev/null); status=$?
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  if [ -n "$want_out" ] && [ "$out" != "$want_out" ]; then
    printf 'FAIL %s: printed\n%s\nwanted\n%s\n' "$desc" "$out" "$want_out"; fail=1
  fi
}
# refuses "description" expected-status "part of the message on stderr" command...:
# nothing on standard output, the status, and a message that says why.
refuses() {
  desc="$1"; want_status="$2"; want_err="$3"; shift 3
  err=$("$@" 2>&1 >/dev/null); status=$?
  out=$("$@" 2>/dev/null)
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  case "$err" in *"$want_err"*) ;; *) printf 'FAIL %s: said\n%s\nwanted it to say\n%s\n' "$desc" "$err" "$want_err"; fail=1;; esac
  if [ -n "$out" ]; then printf 'FAIL %s: printed\n%s\n' "$desc" "$out"; fail=1; fi
}
check "usage" 64 "" "$cli"
check "unknown command" 64 "" "$cli" frobnicate
check "help" 0 "" "$cli" --help
check "lookup bad direction" 64 "" "$cli" lookup xx aba
check "lookup exact" 0 "aba
1. аба, груб вълнен плат
2. абаджийска дреха" "$cli" lookup tr ABA
check "lookup prefix" 1 "acaba
дали, нима, чудя се дали" "$cli" lookup tr ac
refuses "lookup none" 2 "no Turkish headword starts with 'xq'" "$cli" lookup tr xq
refuses "lookup Bulgarian none" 2 "no Bulgarian headword starts with" "$cli" lookup bg щщщ
# Headwords equal but for case: the one typed exactly is shown.
check "lookup Mısır" 0 "Mısır
Египет" "$cli" lookup tr Mısır
check "lookup mısır" 0 "mısır
царевица" "$cli" lookup tr mısır
[ "$("$cli" lookup tr Nice | head -n 1)" = "Nice" ] || { echo "FAIL Nice shows another headword"; fail=1; }
[ "$("$cli" lookup tr Tanrı | head -n 1)" = "Tanrı" ] || { echo "FAIL Tanrı shows another headword"; fail=1; }
# Text longer than every headword is answered at once, not typed byte by byte (the
# largest single argument the kernel passes is just under 128 KiB).
long=$(head -c 131071 /dev/zero | tr '\0' a)
refuses "lookup longer than any headword" 2 "starts with 'aaaa" "$cli" lookup tr "$long"
[ "$("$cli" list tr "$long" | head -n 1)" = "aba" ] || { echo "FAIL list of a long text"; fail=1; }
check "lookup Bulgarian small letters" 0 "Германия
Almanya" "$cli" lookup bg германия
check "lookup Bulgarian" 0 "Германия
Almanya" "$cli" lookup bg Германия
check "list usage" 64 "" "$cli" list tr
check "list bad direction" 64 "" "$cli" list xx aba
[ "$("$cli" list tr ABA | head -n 1)" = "aba" ] || { echo "FAIL list does not start at the shown headword"; fail=1; }
[ "$("$cli" list tr a | wc -l)" -le 101 ] || { echo "FAIL list longer than a window"; fail=1; }
[ "$("$cli" list tr ac | head -n 1)" = "$("$cli" lookup tr ac | head -n 1)" ] || { echo "FAIL list and lookup differ"; fail=1; }
# Many words from standard input in one run: each answer ends with an empty line, a word
# without a headword leaves only that, CR LF line ends are read; the worst status wins.
batch() { printf 'ABA\r\nxq\nac\n' | "$cli" lookup tr "$@"; }
check "lookup from standard input" 2 "aba
1. аба, груб вълнен плат
2. абаджийска дреха


acaba
дали, нима, чудя се дали" batch
check "lookup - from standard input" 2 "" batch -
found_only() { printf 'kitap\nKİTAP\n' | "$cli" lookup tr; }
check "lookup of found words" 0 "" found_only
check "lookup json" 0 '{"query":"kitap","headword":"kitap","exact":true,"translation":"книга","phrases":[{"phrase":"el kitabı","translation":"наръчник"},{"phrase":"kitap rafı","translation":"рафт за книги"},{"phrase":"ders kitabı","translation":"учебник"},{"phrase":"kitap fuarı","translation":"панаир на книгата"},{"phrase":"kitap kurdu","translation":"книжен плъх"},{"phrase":"okul kitabı","translation":"училищен учебник"}]}' "$cli" lookup --json tr kitap
json_batch() { printf 'aba\n"q\\\n\377\n' | "$cli" lookup tr --json; }
check "lookup json lines" 2 '{"query":"aba","headword":"aba","exact":true,"translation":"1. аба, груб вълнен плат\n2. абаджийска дреха","phrases":[{"phrase":"aba altından sopa göstermek","translation":"заплашвам прикрито"},{"phrase":"abayı yakmak","translation":"влюбвам се до уши"}]}
{"query":"\"q\\","headword":null}
{"query":"\\xff","headword":null}' json_batch
check "lookup json prefix" 1 '{"query":"kit","headword":"kitabevi","exact":false,"translation":"книжарница","phrases":[]}' "$cli" lookup --json tr kit
check "lookup two words" 64 "" "$cli" lookup tr a b
# The StarDict export refuses a folder it cannot make.
refuses "export into a file" 1 "cannot make the folder /dev/null" "$cli" export stardict /dev/null
check "export usage" 64 "" "$cli" export dictd /tmp/x
check "info" 0 "" "$cli" info aba
refuses "info without a document" 2 "no additional information for 'acilen'" "$cli" info acilen
refuses "info of no headword" 2 "no Turkish headword 'xyzzy'" "$cli" info xyzzy
"$cli" info aba | grep -qx '%aba ==> abası' || { echo "FAIL info does not print the document's text"; fail=1; }
"$cli" info aba | grep -q 'rtf1' && { echo "FAIL info prints RTF"; fail=1; }
# The rich-text command reads a file (or standard input) and prints its text as lines.
doc="{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 A;}{\\f1\\fcharset162 B;}}\\f0 \\'e0\\'e1\\par\\f1 \\'fd\\tab\\u1078?\\par }"
rtf_text() { printf '%s' "$doc" | "$cli" rtf -; }
rtf_twice() { printf '%s' "$doc" | "$cli" rtf - --roundtrip | "$cli" rtf -; }
check "rtf text" 0 "аб
ı	ж" rtf_text
check "rtf roundtrip" 0 "аб
ı	ж" rtf_twice
check "rtf without a file" 64 "" "$cli" rtf
check "rtf two files" 64 "" "$cli" rtf a b
refuses "rtf missing file" 1 "cannot read /nonexistent/file.rtf: No such file" "$cli" rtf /nonexistent/file.rtf
refuses "rtf of a directory" 1 "cannot read /: it is a directory" "$cli" rtf /
refuses "rtf of an endless file" 1 "/dev/zero is larger than 64 MiB" "$cli" rtf /dev/zero
big_input() { head -c 67108865 /dev/zero | "$cli" rtf -; }
refuses "rtf of too much standard input" 1 "standard input is larger than 64 MiB" big_input
if [ "$(id -u)" != 0 ]; then
  secret=$(mktemp); chmod 000 "$secret"
  refuses "rtf unreadable file" 1 "cannot read $secret: Permission denied" "$cli" rtf "$secret"
  rm -f "$secret"
fi
"$cli" stats | grep -q '^documents [1-9]' || { echo "FAIL stats"; fail=1; }
check "translit" 0 "Bılgariya ştastie" "$cli" translit "България щастие"
check "keys bds" 0 "ьф 1" "$cli" keys bds "ab 1"
check "keys turkish" 0 "hoşça kal 2" "$cli" keys turkish "ho;.a kal 2"
check "keys phonetic" 0 "хляб 1" "$cli" keys phonetic "hlqb 1"
check "keys usage" 64 "" "$cli" keys dvorak abc
# Arguments must be UTF-8: a stray byte is refused, not read as something else.
refuses "spell with a stray byte" 64 "argument 1 is not UTF-8 (a stray byte at offset 2)" "$cli" spell "$(printf '12\200')"
refuses "lookup with a truncated character" 64 "argument 2 is not UTF-8" "$cli" lookup tr "$(printf 'a\303')"
# Conjugation needs a Turkish stem before -mak/-mek.
stem_msg="has no Turkish stem"
refuses "conjugate a bare ending" 2 "$stem_msg" "$cli" conjugate mek
refuses "conjugate an emoji stem" 2 "$stem_msg" "$cli" conjugate "😀mek"
refuses "conjugate a digit in the stem" 2 "$stem_msg" "$cli" conjugate gel1mek
refuses "conjugate spaces only" 2 "$stem_msg" "$cli" conjugate "  mak"
[ "$("$cli" conjugate "yardım etmek" | sed -n 2p)" = "ben	yardım ediyorum" ] || { echo "FAIL conjugate with a space"; fail=1; }
[ "$("$cli" conjugate "GELMEK" | sed -n 2p)" = "ben	geliyorum" ] || { echo "FAIL conjugate in capitals"; fail=1; }
# Numbers are digits only, as the help promises.
check "spell" 0 "bin dokuz yüz yirmi üç
хиляда деветстотин двадесет и три" "$cli" spell 1923
for not_number in abc 12a "١٢"; do
  refuses "spell '$not_number'" 2 "is not a number" "$cli" spell "$not_number"
done
# Conjugation errors are said as the other commands say theirs.
refuses "conjugate no infinitive" 2 "tarvelo-cli: conjugate: 'gel' is not a Turkish infinitive" "$cli" conjugate gel
# An argument quoted in an error shows control characters escaped and is cut when long.
esc=$(printf 'x\033]0;owned\007\033[2Jy\302\233z')
refuses "lookup with escapes" 2 "starts with 'x\\e]0;owned\\x07\\e[2Jy\\u009bz'" "$cli" lookup tr "$esc"
refuses "unknown command with escapes" 64 "unknown command 'x\\e]0;owned" "$cli" "$esc"
refuses "wordbook add with escapes" 2 "no headword 'x\\e]0;owned" "$cli" wordbook add tr "$esc"
long_esc="$esc$(head -c 100000 /dev/zero | tr '\0' a)"
for args in "lookup tr" "info" "conjugate" "wordbook add tr" ""; do
  # shellcheck disable=SC2086
  err=$("$cli" $args "$long_esc" 2>&1 >/dev/null)
  case "$err" in *"$(printf '\033')"*|*"$(printf '\007')"*) echo "FAIL $args: a control character reaches the terminal"; fail=1;; esac
  [ "${#err}" -lt 400 ] || { echo "FAIL $args: a message of ${#err} characters"; fail=1; }
done
# Characters the voice cannot speak never reach the synthesiser (a zero-width space, an
# emoji and a rare Hangul letter once made it read freed memory).
wav=$(mktemp)
unspeakable=$(printf '\342\200\213\360\237\230\254\355\237\275')
refuses "say the unspeakable" 1 "say: " "$cli" say tr "$unspeakable" --wav "$wav"
if "$cli" say tr ev --wav "$wav" 2>/dev/null; then
  check "say around the unspeakable" 0 "" "$cli" say bg "ev $unspeakable ev" --wav "$wav"
  [ "$(head -c 4 "$wav")" = RIFF ] || { echo "FAIL say wrote no wave file"; fail=1; }
fi
rm -f "$wav"
# Every exit status the commands use is documented.
for status in 0 1 2 3 64; do
  "$cli" --help | grep -q "^  $status " || { echo "FAIL --help does not document exit status $status"; fail=1; }
done
for case in "suggest: nothing found" "wordbook add: no such headword" "say: no sound" "spell: not a number"; do
  "$cli" --help | tr '\n' ' ' | tr -s ' ' | grep -q "$case" || { echo "FAIL --help does not document '$case'"; fail=1; }
done
exit $fail
