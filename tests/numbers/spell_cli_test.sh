#!/bin/sh
# tarvelo-cli spell: the speller's two lines for a typed number.
cli="$1"
fail=0
check() {  # check "description" expected-status expected-output command...
  desc="$1"; want_status="$2"; want_out="$3"; shift 3
  out=$("$@" 2>/dev/null; echo .); status=$("$@" >/dev/null 2>&1; echo $?)
  out=${out%.}
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  if [ "$out" != "$want_out" ]; then
    printf 'FAIL %s: printed\n[%s]\nwanted\n[%s]\n' "$desc" "$out" "$want_out"; fail=1
  fi
}
check "one" 0 "bir
едно
" "$cli" spell 1
check "twelve" 0 "on iki
дванадесет
" "$cli" spell 12
check "thousand and one" 0 "bin bir
хиляда и едно
" "$cli" spell 1001
check "twelve digits" 0 "yüz yirmi üç milyar dört yüz elli altı milyon yedi yüz seksen dokuz bin on iki
сто двадесет и три милиарда четиристотин петдесет и шест милиона седемстотин осемдесет и девет хиляди и дванадесет
" "$cli" spell 123456789012
check "zero" 0 "sıfır
нула
" "$cli" spell 000
# Anything but digits is not a number (status 2, as the help says), where the dialog's
# box would drop a letter typed last.
check "trailing letters" 2 "" "$cli" spell 12ab
check "trailing Cyrillic letter" 2 "" "$cli" spell 12я
check "only letters" 2 "" "$cli" spell xy
check "letter inside" 2 "" "$cli" spell 1a2
check "sign" 2 "" "$cli" spell -5
check "empty" 2 "" "$cli" spell ""
check "thirteen characters" 64 "" "$cli" spell 1234567890123
check "no number" 64 "" "$cli" spell
msg=$("$cli" spell 1a2x 2>&1 >/dev/null)
[ "$msg" = "tarvelo-cli: spell: '1a2x' is not a number: it must be digits 0-9 only" ] || { echo "FAIL message: $msg"; fail=1; }
exit $fail
