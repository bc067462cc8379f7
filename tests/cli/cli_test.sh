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
check "usage" 64 "" "$cli"
check "unknown command" 64 "" "$cli" frobnicate
check "help" 0 "" "$cli" --help
check "lookup bad direction" 64 "" "$cli" lookup xx aba
check "lookup exact" 0 "aba
1. аба, груб вълнен плат
2. абаджийска дреха" "$cli" lookup tr ABA
check "lookup prefix" 1 "acaba
дали, нима, чудя се дали" "$cli" lookup tr ac
check "lookup none" 2 "" "$cli" lookup tr xq
check "lookup Bulgarian capital" 2 "" "$cli" lookup bg германия
check "lookup Bulgarian" 0 "Германия
Almanya" "$cli" lookup bg Германия
check "list usage" 64 "" "$cli" list tr
check "list bad direction" 64 "" "$cli" list xx aba
[ "$("$cli" list tr ABA | head -n 1)" = "aba" ] || { echo "FAIL list does not start at the shown headword"; fail=1; }
[ "$("$cli" list tr a | wc -l)" -le 101 ] || { echo "FAIL list longer than a window"; fail=1; }
[ "$("$cli" list tr ac | head -n 1)" = "$("$cli" lookup tr ac | head -n 1)" ] || { echo "FAIL list and lookup differ"; fail=1; }
check "info" 0 "" "$cli" info aba
check "info none" 2 "" "$cli" info açıklamak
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
check "rtf missing file" 1 "" "$cli" rtf /nonexistent/file.rtf
"$cli" stats | grep -q '^documents [1-9]' || { echo "FAIL stats"; fail=1; }
check "translit" 0 "Bılgariya ştastie" "$cli" translit "България щастие"
check "keys bds" 0 "ьф" "$cli" keys bds "ab1"
check "keys turkish" 0 "ığ" "$cli" keys turkish "i[q"
check "keys usage" 64 "" "$cli" keys dvorak abc
exit $fail
