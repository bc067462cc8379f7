#!/bin/sh
# Runs a test with a fresh home, runtime and temporary folder of its own (and the XDG
# folders inside that home), so that nothing lands in a shared /tmp or in the user's own
# files, and no lock or socket of another run is seen.
dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-test.XXXXXX") || exit 1
chmod 700 "$dir"
trap 'rm -rf "$dir"' EXIT
XDG_RUNTIME_DIR="$dir" TMPDIR="$dir" HOME="$dir" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" \
  XDG_DATA_HOME="$dir/data" "$@"
