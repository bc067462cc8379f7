#!/bin/sh
# tarvelo-cli suggest: its output lines, exit statuses and texts it cannot read.
cli="$1"
fail=0
check() {  # check "description" expected-status expected-first-line command...
  desc="$1"; want_status="$2"; want_first="$3"; shift 3
  out=$("$@" 2>/dev/null); status=$?
  if [ "$status" != "$want_status" ]; then echo "FAIL $desc: exit $status, wanted $want_status"; fail=1; fi
  first=$(printf '%s\n' "$out" | head -n 1)
  if [ -n "$want_first" ] && [ "$first" != "$want_first" ]; then
    printf 'FAIL %s: first line\n%s\nwanted\n%s\n' "$desc" "$first" "$want_first"; fail=1
  fi
}
tab=$(printf '\t')
check "form with analysis" 0 "gitmek${tab}form${tab}present, ben" "$cli" suggest tr gidiyorum
check "letters" 0 "kız${tab}letters" "$cli" suggest tr kiz
check "case" 0 "книга${tab}case" "$cli" suggest bg Книга
check "other language" 0 "kitap${tab}other language" "$cli" suggest tr книга
check "exact first" 0 "kitap${tab}exact" "$cli" suggest tr kitap
check "nothing near" 1 "" "$cli" suggest tr xq
check "no direction" 64 "" "$cli" suggest kitap
check "bad direction" 64 "" "$cli" suggest xx kitap
check "too many arguments" 64 "" "$cli" suggest tr kitap ev
check "empty text" 64 "" "$cli" suggest tr ""
check "invalid UTF-8" 64 "" "$cli" suggest tr "$(printf 'kit\377ap')"
check "letters of neither code page" 1 "" "$cli" suggest tr "日本語"
check "only punctuation" 1 "" "$cli" suggest bg "..."
long=$(head -c 100000 /dev/zero | tr '\0' 'a')
check "100,000 characters" 1 "" "$cli" suggest tr "$long"
[ "$("$cli" suggest tr kara | wc -l)" -le 10 ] || { echo "FAIL more than 10 suggestions"; fail=1; }
"$cli" suggest tr "日本語" 2>&1 >/dev/null | grep -q "neither Turkish nor Bulgarian" ||
  { echo "FAIL no reason given for letters of neither code page"; fail=1; }
exit $fail
