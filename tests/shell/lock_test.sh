#!/bin/sh
# The real program's single-instance lock: it lies in the user's private folder (the
# runtime folder only when it is the user's own and closed, else the cache), SIGTERM,
# SIGINT or SIGHUP end the program with the lock given back, whatever was left at the
# lock's path is taken over when no copy runs, and a refused second copy names the lock
# and ends on a signal while its message waits. Runs without a display (offscreen).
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
# a shell without job control starts `tarvelo &` (and SIGHUP, as nohup does), and waits
# until its socket beside LOCK appears
start() {
  (trap '' INT HUP; XDG_RUNTIME_DIR="$1" exec "$tarvelo") >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    [ -S "$2.socket" ] && return 0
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
lock="$runtime/tarvelo-single-instance"
for signal in TERM INT HUP; do
  start "$runtime" "$lock" && stop "$signal" "$lock"
done

# Left at the lock's path by a crash, a person or another program: taken over.
for left in empty garbage unreadable folder link; do
  case $left in
    empty) : >"$lock" ;;
    garbage) printf '99999\nnot ours\n' >"$lock" ;;
    unreadable) : >"$lock"; chmod 000 "$lock" ;;
    folder) mkdir "$lock" ;;
    link) echo precious >"$work/target"; ln -s "$work/target" "$lock" ;;
  esac
  if start "$runtime" "$lock"; then
    if [ -f "$lock" ] && [ ! -L "$lock" ] && [ "$(cat "$lock")" = "$pid" ]; then
      echo "ok   a lock path left $left is taken over"
    else
      echo "FAIL a lock path left $left: $(ls -ld "$lock")"; fail=1
    fi
    [ "$left" != link ] || [ "$(cat "$work/target")" = precious ] || { echo "FAIL written through a link"; fail=1; }
    stop TERM "$lock"
  else
    echo "FAIL a lock path left $left keeps the program from starting"
  fi
  rm -rf "$lock"
done

# A second copy is refused while the first runs: its message names the lock, and a
# signal ends it while the message waits for its OK.
if start "$runtime" "$lock"; then
  first=$pid
  (XDG_RUNTIME_DIR="$runtime" exec "$tarvelo") >"$work/second" 2>&1 &
  pid=$!
  for _ in $(seq 600); do grep -q "already started" "$work/second" && break; running || break; sleep 0.05; done
  if grep -q "already started.*$lock" "$work/second"; then
    echo "ok   the refused copy names the lock"
    stop TERM "$lock.none"
  else
    echo "FAIL the refused copy said:"; cat "$work/second"; fail=1
    kill -9 "$pid" 2>/dev/null; pid=""
  fi
  pid=$first
  kill -0 "$pid" 2>/dev/null || { echo "FAIL the first copy ended with the second"; fail=1; }
  stop TERM "$lock"
fi

# A stranger's thousand idle connections to the socket cost the program a few
# descriptors at most (eight callers are served at once), and it still ends as asked.
if command -v python3 >/dev/null && start "$runtime" "$lock"; then
  fds() { ls -l "/proc/$pid/fd" 2>/dev/null | grep -c 'socket:'; }
  before=$(fds)
  python3 - "$lock.socket" <<'PY' &
import socket, sys, time
held = []
for _ in range(1000):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.setblocking(False)
    try:
        s.connect(sys.argv[1])
        held.append(s)
    except OSError:
        s.close()
        time.sleep(0.002)
time.sleep(3)
PY
  stranger=$!
  most=$before
  while kill -0 "$stranger" 2>/dev/null; do
    n=$(fds); [ "$n" -gt "$most" ] && most=$n
    sleep 0.05
  done
  wait "$stranger"
  if [ "$most" -le $((before + 10)) ]; then echo "ok   idle connections held at most $((most - before)) descriptors"
  else echo "FAIL idle connections held $((most - before)) descriptors of the program"; fail=1; fi
  stop TERM "$lock"
fi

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
