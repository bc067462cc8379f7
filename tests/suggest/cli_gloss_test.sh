#!/bin/sh
# tarvelo-cli gloss over a short Turkish and a short Bulgarian text: one line a word,
# the status, and what it refuses.
cli="$1"
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
check() {  # check "description" expected-status expected-output command...
  desc="$1"; want_status="$2"; want_out="$3"; shift 3
  out=$("$@" 2>/dev/null); status=$?
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  if [ "$out" != "$want_out" ]; then printf 'FAIL %s: printed\n%s\nwanted\n%s\n' "$desc" "$out" "$want_out"; fail=1; fi
}
refuses() {  # refuses "description" expected-status "part of the message" command...
  desc="$1"; want_status="$2"; want_err="$3"; shift 3
  err=$("$@" 2>&1 >/dev/null); status=$?
  out=$("$@" 2>/dev/null)
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  case "$err" in *"$want_err"*) ;; *) printf 'FAIL %s: said\n%s\nwanted it to say\n%s\n' "$desc" "$err" "$want_err"; fail=1;; esac
  if [ -n "$out" ]; then printf 'FAIL %s: printed\n%s\n' "$desc" "$out"; fail=1; fi
}
tab=$(printf '\t')

printf "Ne haber? İstanbul'da 3 gün, çok güzel xqzw.\n" > "$dir/tr.txt"
want_tr="Ne haber${tab}ne haber${tab}case${tab}какво ново, какво става
İstanbul'da${tab}İstanbul${tab}form: locative${tab}Истанбул, Цариград
3${tab}üç${tab}number${tab}три
gün${tab}gün${tab}exact${tab}ден, денонощие
çok${tab}çok${tab}exact${tab}много
güzel${tab}güzel${tab}exact${tab}красив, хубав
xqzw${tab}${tab}${tab}"
check "Turkish file" 0 "$want_tr" "$cli" gloss tr "$dir/tr.txt"
check "Turkish on standard input" 0 "$want_tr" sh -c '"$1" gloss tr - < "$2"' sh "$cli" "$dir/tr.txt"
check "Turkish without FILE" 0 "$want_tr" sh -c '"$1" gloss tr < "$2"' sh "$cli" "$dir/tr.txt"

printf 'Радвам се: по-малко, Германия 25!\n' > "$dir/bg.txt"
check "Bulgarian file" 0 "Радвам се${tab}радвам се${tab}case${tab}sevinmek
по-малко${tab}по-малко${tab}exact${tab}daha az
Германия${tab}Германия${tab}exact${tab}Almanya
25${tab}двадесет и пет${tab}number${tab}yirmi beş" "$cli" gloss bg "$dir/bg.txt"

: > "$dir/empty.txt"
check "empty text" 0 "" "$cli" gloss tr "$dir/empty.txt"

printf 'kız \377 kitap' > "$dir/bad.txt"
refuses "not UTF-8" 1 "not UTF-8 (a stray byte at offset 5)" "$cli" gloss tr "$dir/bad.txt"
refuses "no such file" 1 "cannot read" "$cli" gloss tr "$dir/none.txt"
refuses "a folder" 1 "cannot read" "$cli" gloss tr "$dir"
refuses "no direction" 64 "usage: gloss tr|bg" "$cli" gloss
refuses "bad direction" 64 "usage: gloss tr|bg" "$cli" gloss xx "$dir/tr.txt"
refuses "two files" 64 "usage: gloss tr|bg" "$cli" gloss tr "$dir/tr.txt" "$dir/bg.txt"
"$cli" --help | grep -q '^  gloss tr|bg' || { echo "FAIL --help does not list gloss"; fail=1; }
exit $fail
