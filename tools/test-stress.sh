#!/bin/sh
# Runs `make test` RUNS times in a row while two CPU-bound workers (stress-ng --cpu 2) run
# beside it, as on a busy machine, and tells each run's time and result. The suite must
# stay green there: its desktop tests wait for what they check, never a fixed time.
# Usage: tools/test-stress.sh BUILD RUNS JOBS (the Makefile's `make test-stress`).
# Each run's output is kept in BUILD/test-stress/run-N.log. Exits 1 when any run failed.
build="$1" runs="${2:-5}" jobs="${3:-2}"
command -v stress-ng >/dev/null 2>&1 || { echo "test-stress: stress-ng not found (tools/install-deps.sh)" >&2; exit 1; }
logs="$build/test-stress"
mkdir -p "$logs"
stress-ng --cpu 2 --quiet &
stress=$!
trap 'kill $stress 2>/dev/null; wait $stress 2>/dev/null' EXIT INT TERM
summary=""
failed=0
n=1
while [ "$n" -le "$runs" ]; do
  start=$(date +%s)
  if make --no-print-directory test BUILD="$build" JOBS="$jobs" >"$logs/run-$n.log" 2>&1; then
    result=passed
  else
    result=FAILED
    failed=$((failed + 1))
  fi
  seconds=$(($(date +%s) - start))
  tests=$(grep -E "tests passed|tests failed" "$logs/run-$n.log" | tail -1)
  line="run $n: $result in ${seconds} s ($tests)"
  echo "test-stress: $line"
  [ "$result" = passed ] || grep -E "^ *[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess)" "$logs/run-$n.log" | sed 's/^/    /'
  summary="$summary$line
"
  n=$((n + 1))
done
load=$(cut -d' ' -f1-3 /proc/loadavg)
printf '\ntest-stress: %s runs beside stress-ng --cpu 2 (load now %s)\n%s' "$runs" "$load" "$summary"
[ "$failed" -eq 0 ]
