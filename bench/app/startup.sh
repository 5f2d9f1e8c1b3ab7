#!/usr/bin/env bash
# Times the program from its start to its window being shown, as a user sees
# it: under a virtual X server, polling for the mapped window named
# "Tessaloom/Calculator"; then quits it with Ctrl+Q. Prints every run in
# milliseconds, then the minimum and the median.
# Usage: bench/app/startup.sh <path of the Kestrane program> [runs, default 10]
set -euo pipefail
if [ "${1:-}" != "--on-display" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" --on-display "$@"
fi
program=$2
runs=${3:-10}
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

now_us() { echo $(($(date +%s%N) / 1000)); }

times=()
for run in $(seq "$runs"); do
  start=$(now_us)
  "$program" 2>/dev/null &
  pid=$!
  until window=$(xdotool search --onlyvisible --name '^Tessaloom/Calculator$' 2>/dev/null); do :; done
  shown=$(now_us)
  elapsed=$(((shown - start) / 1000))
  times+=("$elapsed")
  echo "run $run: ${elapsed} ms"
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  wait "$pid"
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "min ${sorted[0]} ms, median ${sorted[$((runs / 2))]} ms over $runs runs"
