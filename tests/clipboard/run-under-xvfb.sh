#!/bin/sh
# Runs a test program on a virtual X server of its own with the xcb platform.
# Exits 77 (skipped) when the virtual server or the clipboard tool is missing.
for tool in xvfb-run xauth xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-under-xvfb: $tool not found, test skipped"
    exit 77
  fi
done
# -noreset: the server would otherwise restart whenever its last client leaves, and
# refuse the connections made while it does.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" env QT_QPA_PLATFORM=xcb "$@"
