#!/usr/bin/env bash
# Starts the real program under a virtual X server, waits for its window,
# quits it with Ctrl+Q as a user would, and expects exit status 0.
# Usage: quit-with-ctrl-q.sh <path of the Kestrane program>
set -euo pipefail
if [ "${1:-}" != "--on-display" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" --on-display "$@"
fi
program=$2
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessaloom/Calculator$' | head -n 1) || {
  echo "the window did not appear" >&2
  kill "$pid" 2>/dev/null || true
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
  kill "$pid"
  exit 1
fi
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status" >&2
  exit 1
fi
