#!/usr/bin/env bash
# Times the program from its start to its window being shown, as a user sees
# it: under a virtual X server, polling for the mapped window named
# "Tessaloom/Calculator"; then quits it with Ctrl+Q. Prints every run in
# milliseconds, then the minimum and the median.
# Usage: bench/app/startup.sh <path of the Kestrane program> [runs, default 10]
set -euo pipefail
source "$(dirname "$0")/../../scripts/on-display.sh"
runs=${2:-10}

times=()
for run in $(seq "$runs"); do
  start=$(now_us)
  start_program "$1"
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
