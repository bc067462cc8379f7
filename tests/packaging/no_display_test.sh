#!/bin/sh
# Without a reachable window system the program says so in a line and exits 1, instead of
# Qt's abort.
#   no_display_test.sh TARVELO
tarvelo="$1"
fail=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT
expect_refusal() {  # description, then the environment changes
  desc="$1"; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$tarvelo" 2>"$err" >/dev/null
  status=$?
  [ "$status" = 1 ] || { echo "FAIL $desc: exit $status, wanted 1"; fail=1; }
  tail -n 1 "$err" | grep -q '^tarvelo: ' || { echo "FAIL $desc: last line is not ours:"; cat "$err"; fail=1; }
}
expect_refusal "no display variables"
expect_refusal "an X display that is not there" DISPLAY=:731
expect_refusal "a Wayland socket that is not there" WAYLAND_DISPLAY=tarvelo-none XDG_RUNTIME_DIR=/tmp
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tarvelo" 2>&1 | wc -l)" = 1 ] ||
  { echo "FAIL no display variables: more than one line"; fail=1; }
exit $fail
