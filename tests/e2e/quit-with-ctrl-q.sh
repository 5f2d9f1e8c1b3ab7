#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for its window,
# quits it with Ctrl+Q as a user would, and expects exit status 0.
# Usage: quit-with-ctrl-q.sh <path of the Kestrane program>
set -euo pipefail
source "$(dirname "$0")/../../scripts/on-display.sh"
start_program "$1"
window=$(main_window) || {
  echo "the window did not appear" >&2
  exit 1
}
# There is no window manager: the focus is given to the window directly.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+q

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after Ctrl+Q" >&2
  exit 1
fi
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status" >&2
  exit 1
fi
