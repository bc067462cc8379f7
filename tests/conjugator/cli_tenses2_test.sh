#!/bin/sh
# tarvelo-cli conjugate --tense for the seven tenses beyond the present and the aorist:
# each name reaches its tense, and a refused combination prints the message with exit 3.
cli="$1"
fail=0
tab=$(printf '\t')
check() {  # check "description" expected-status expected-stdout command...
  desc="$1"; want_status="$2"; want_out="$3"; shift 3
  out=$("$@" 2>/dev/null); status=$?
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  if [ "$out" != "$want_out" ]; then printf 'FAIL %s: printed\n%s\nwanted\n%s\n' "$desc" "$out" "$want_out"; fail=1; fi
}
first_form() {  # first_form tense verb options... : the line of ben
  t="$1"; v="$2"; shift 2
  "$cli" conjugate "$v" --tense "$t" "$@" | sed -n 2p
}
for row in "past|gelmek|ben${tab}geldim" "reported|gelmek|ben${tab}gelmişim" "imperative|gelmek|ben${tab}" \
           "future|yemek|ben${tab}yiyeceğim" "conditional|okumak|ben${tab}okusam" "optative|öğretmek|ben${tab}öğreteyim" \
           "necessitative|okumak|ben${tab}okumalıyım"; do
  t=${row%%|*}; rest=${row#*|}; v=${rest%%|*}; want=${rest#*|}
  got=$(first_form "$t" "$v")
  [ "$got" = "$want" ] || { echo "FAIL --tense $t $v: $got"; fail=1; }
done
check "reported past, negative ability, question" 0 "gelememek
ben${tab}gelememiş miyim
sen${tab}gelememiş misin
o${tab}gelememiş mi
biz${tab}gelememiş miyiz
siz${tab}gelememiş misiniz
onlar${tab}gelememişler mi
Не съм учил ли?" "$cli" conjugate gelmek --tense reported --negative --ability --question
check "imperative, question" 0 "okumak
ben${tab}
sen${tab}
o${tab}okusun mu
biz${tab}
siz${tab}
onlar${tab}okusunlar mı
Да учи ли?" "$cli" conjugate okumak --tense imperative --question
check "necessitative with -se" 0 "gelmek
ben${tab}gelmeliysem
sen${tab}gelmeliysen
o${tab}gelmeliyse
biz${tab}gelmeliysek
siz${tab}gelmeliyseniz
onlar${tab}gelmeliyseler
Ако трябва да уча..." "$cli" conjugate gelmek --tense necessitative --compound se
refused="Не съществува такава комбинация!"
check "past with -miş" 3 "$refused" "$cli" conjugate gelmek --tense past --compound mis
check "imperative with ability" 3 "$refused" "$cli" conjugate gelmek --tense imperative --ability
check "imperative with -di" 3 "$refused" "$cli" conjugate gelmek --tense imperative --compound di
check "conditional with -se" 3 "$refused" "$cli" conjugate gelmek --tense conditional --compound se
check "optative with -se" 3 "$refused" "$cli" conjugate gelmek --tense optative --compound se --negative
"$cli" conjugate gelmek --tense optative --compound se --rtf | grep -q 'u1053' || { echo "FAIL refused --rtf"; fail=1; }
# All nine tenses in one document: each heading once, and the RTF reads to the same text.
all=$("$cli" conjugate gelmek --all)
[ "$(printf '%s\n' "$all" | grep -c ' — ')" = 9 ] || { echo "FAIL --all has not nine headings"; fail=1; }
[ "$("$cli" conjugate gelmek --all --rtf | "$cli" rtf -)" = "$all" ] || { echo "FAIL --all --rtf reads otherwise"; fail=1; }
"$cli" conjugate gelmek --all --tense future 2>/dev/null; [ $? = 64 ] || { echo "FAIL --all with --tense"; fail=1; }
"$cli" conjugate gel --all 2>/dev/null; [ $? = 2 ] || { echo "FAIL --all of no infinitive"; fail=1; }
exit $fail
