#!/bin/sh
# Runs a test with a fresh runtime and temporary folder of its own, so that nothing
# lands in a shared /tmp and no lock or socket of another run is seen.
dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-test.XXXXXX") || exit 1
chmod 700 "$dir"
trap 'rm -rf "$dir"' EXIT
XDG_RUNTIME_DIR="$dir" TMPDIR="$dir" HOME="$dir" "$@"
