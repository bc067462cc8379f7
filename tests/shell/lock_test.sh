#!/bin/sh
# The real program's single-instance lock: it lies in the user's private folder (the
# runtime folder only when it is the user's own and closed, else the cache), and SIGTERM
# or SIGINT end the program with the lock given back. Runs without a display (offscreen).
#
# Every wait polls with a limit: a program that does not come up or does not end is a
# failure with its output shown, never a hung test. The signal goes out the moment the
# lock appears, while the program may still be loading, which is when a signal that is
# not yet caught would be lost.
tarvelo="$1"
work=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME"
fail=0

# running: true while the program has not ended (a zombie waiting for `wait` has ended)
running() {
  state=$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1)
  [ -n "$state" ] && [ "$state" != Z ]
}
# start RUNTIME_DIR LOCK: starts the program as a background job with SIGINT ignored, as
# a shell without job control starts `tarvelo &`, and waits until LOCK appears
start() {
  (trap '' INT; XDG_RUNTIME_DIR="$1" exec "$tarvelo") >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    [ -e "$2" ] && return 0
    running || break
    sleep 0.05
  done
  echo "FAIL no lock at $2"; cat "$work/out"; fail=1
  kill -9 "$pid" 2>/dev/null; pid=""
  return 1
}
# stop SIGNAL LOCK: sends SIGNAL and checks that the program ends with status 0 and no lock
stop() {
  kill -"$1" "$pid"
  for _ in $(seq 600); do running || break; sleep 0.05; done
  if running; then
    echo "FAIL SIG$1 did not end the program in 30 s"; cat "$work/out"; fail=1
    kill -9 "$pid"; wait "$pid"; pid=""
    return
  fi
  wait "$pid"; status=$?; pid=""
  if [ "$status" -ne 0 ]; then echo "FAIL SIG$1 ended with status $status"; cat "$work/out"; fail=1
  elif [ -e "$2" ]; then echo "FAIL SIG$1 left the lock $2"; fail=1
  else echo "ok   SIG$1 ends the program and removes its lock"; fi
}

runtime="$work/runtime"
mkdir -m 700 "$runtime"
for signal in TERM INT; do
  start "$runtime" "$runtime/tarvelo-single-instance" && stop "$signal" "$runtime/tarvelo-single-instance"
done

# A runtime folder that is not the user's own is passed over for the cache.
if [ "$(id -u)" -eq 0 ]; then
  theirs="$work/theirs"
  mkdir -m 700 "$theirs"
  chown 65534:65534 "$theirs"
  if start "$theirs" "$XDG_CACHE_HOME/tarvelo/tarvelo-single-instance"; then
    [ -e "$theirs/tarvelo-single-instance" ] && { echo "FAIL a lock in another user's folder"; fail=1; }
    [ "$(stat -c %a "$XDG_CACHE_HOME/tarvelo")" = 700 ] || { echo "FAIL the cache folder is open"; fail=1; }
    stop TERM "$XDG_CACHE_HOME/tarvelo/tarvelo-single-instance"
  fi
else
  echo "skip a runtime folder of another user (needs root)"
fi
exit $fail
