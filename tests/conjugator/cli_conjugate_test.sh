#!/bin/sh
# tarvelo-cli conjugate: the sheet as lines, the input messages, usage errors, RTF.
cli="$1"
fail=0
check() {  # check "description" expected-status expected-stdout command...
  desc="$1"; want_status="$2"; want_out="$3"; shift 3
  out=$("$@" 2>/dev/null); status=$?
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  if [ "$out" != "$want_out" ]; then printf 'FAIL %s: printed\n%s\nwanted\n%s\n' "$desc" "$out" "$want_out"; fail=1; fi
}
tab=$(printf '\t')
check "present by default" 0 "gelmek
ben${tab}geliyorum
sen${tab}geliyorsun
o${tab}geliyor
biz${tab}geliyoruz
siz${tab}geliyorsunuz
onlar${tab}geliyorlar
Аз уча." "$cli" conjugate gelmek
check "aorist, capitals, question, compound" 0 "ıslatmak
ben${tab}ıslatır mıymışım
sen${tab}ıslatır mıymışsın
o${tab}ıslatır mıymış
biz${tab}ıslatır mıymışız
siz${tab}ıslatır mıymışsınız
onlar${tab}ıslatır mıymışlar
Аз учих ли? / Аз съм учил ли?" "$cli" conjugate ISLATMAK --tense aorist --question --compound mis
check "negative ability heading" 0 "yiyememek
ben${tab}yiyemiyorum
sen${tab}yiyemiyorsun
o${tab}yiyemiyor
biz${tab}yiyemiyoruz
siz${tab}yiyemiyorsunuz
onlar${tab}yiyemiyorlar
Аз не уча." "$cli" conjugate yemek --negative --ability
check "not an infinitive" 2 "" "$cli" conjugate gel
check "a phrase: the last word is the verb" 0 "yola çıkmak
ben${tab}yola çıkarım
sen${tab}yola çıkarsın
o${tab}yola çıkar
biz${tab}yola çıkarız
siz${tab}yola çıkarsınız
onlar${tab}yola çıkarlar
Аз уча." "$cli" conjugate "yola çıkmak" --tense aorist
check "a noun" 2 "" "$cli" conjugate parmak
msg=$("$cli" conjugate ırmak 2>&1 >/dev/null)
[ "$msg" = "tarvelo-cli: conjugate: 'ırmak' is a noun or an adjective, not a verb" ] || { echo "FAIL noun message: $msg"; fail=1; }
check "the negative of a negative infinitive" 3 "Глаголът вече е отрицателен (-mamak/-memek): изберете утвърдителна форма!" \
  "$cli" conjugate unutmamak --negative
check "a space after the verb" 2 "" "$cli" conjugate "gelmek "
check "empty" 2 "" "$cli" conjugate ""
msg=$("$cli" conjugate gel 2>&1 >/dev/null)
[ "$msg" = "tarvelo-cli: conjugate: 'gel' is not a Turkish infinitive: give one ending in -mak or -mek, such as gelmek" ] ||
  { echo "FAIL message: $msg"; fail=1; }
msg=$("$cli" conjugate "" 2>&1 >/dev/null)
[ "$msg" = "tarvelo-cli: conjugate: VERB is empty: give one ending in -mak or -mek, such as gelmek" ] ||
  { echo "FAIL empty message: $msg"; fail=1; }
check "no verb" 64 "" "$cli" conjugate --negative
check "two verbs" 64 "" "$cli" conjugate gelmek gitmek
check "unknown tense" 64 "" "$cli" conjugate gelmek --tense perfect
check "unknown compound" 64 "" "$cli" conjugate gelmek --compound du
check "unknown option" 64 "" "$cli" conjugate gelmek --loud
check "tense without name" 64 "" "$cli" conjugate gelmek --tense
"$cli" conjugate düşünmek --rtf | head -c 5 | grep -q '{\\rtf' || { echo "FAIL --rtf"; fail=1; }
"$cli" conjugate düşünmek --rtf | grep -q 'ansicpg1254' || { echo "FAIL --rtf code page"; fail=1; }
exit $fail
