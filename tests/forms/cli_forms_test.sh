#!/bin/sh
# tarvelo-cli forms: its label<TAB>form lines and exit statuses.
cli="$1"
fail=0
tab=$(printf '\t')
check() {  # check "description" expected-status expected-line command...
  desc="$1"; want_status="$2"; want_line="$3"; shift 3
  out=$("$@" 2>/dev/null); status=$?
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  if [ -n "$want_line" ] && ! printf '%s\n' "$out" | grep -qxF "$want_line"; then
    printf 'FAIL %s: no line\n%s\nin\n%s\n' "$desc" "$want_line" "$out"; fail=1
  fi
}
check "softening" 0 "accusative${tab}kitabı" "$cli" forms tr kitap
check "dropped vowel" 0 "possessive 1sg${tab}şehrim" "$cli" forms tr şehir
check "plural with a case" 0 "plural locative${tab}kitaplarda" "$cli" forms tr kitap
check "proper name" 0 "locative${tab}İstanbul'da" "$cli" forms tr İstanbul
check "invariable word" 0 "" "$cli" forms tr ve
[ -z "$("$cli" forms tr ve)" ] || { echo "FAIL an invariable word has forms"; fail=1; }
[ "$("$cli" forms tr kitap | wc -l)" = 19 ] || { echo "FAIL kitap has not 19 forms"; fail=1; }
check "not a headword" 2 "" "$cli" forms tr kitapx
check "a prefix of a headword" 2 "" "$cli" forms tr kita
check "no direction" 64 "" "$cli" forms kitap
check "bad direction" 64 "" "$cli" forms xx kitap
check "too many arguments" 64 "" "$cli" forms tr kitap ev
"$cli" forms tr --all | grep -qxF "kitap${tab}dative${tab}kitaba" || { echo "FAIL --all lacks kitap's dative"; fail=1; }
exit $fail
