#!/usr/bin/env bash
# Times the program from its start to its window being mapped, beside a bare
# Qt window with the same controls (bare_window, built beside this script),
# the two started in turn, one at a time, under one virtual X server. Each
# start is watched from outside by map_watch, which also reads the process's
# minor page faults at the map; each window is then quit with Ctrl+Q. Prints
# every pair, the medians, and the program's median as a ratio to the bare
# window's.
# Usage: bench/app/startup.sh <path of build/app/Kestrane> [pairs, default 21]
set -euo pipefail
shopt -s inherit_errexit
source "$(dirname "$0")/../../scripts/on-display.sh"
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
build=$(dirname "$(dirname "$program")")
runs=${2:-21}

# Starts $2 and waits for its window named $1; prints "ms faults", then quits it.
start_ms() {
  local ms faults window watcher
  coproc watch { "$build/bench/app/map_watch" "$1" "$2"; }
  watcher=$watch_PID  # bash unsets watch_PID once the watcher has ended
  read -r ms faults window <&"${watch[0]}"
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
  wait "$watcher"
  echo "$ms $faults"
}

ours=() bare=() ours_faults=() bare_faults=()
for run in $(seq "$runs"); do
  read -r ms faults <<<"$(start_ms 'Tessaloom/Calculator' "$program")"
  ours+=("$ms") ours_faults+=("$faults")
  read -r ms faults <<<"$(start_ms 'Bare Qt window' "$build/bench/app/bare_window")"
  bare+=("$ms") bare_faults+=("$faults")
  echo "run $run: Kestrane ${ours[-1]} ms (${ours_faults[-1]} minor faults), bare Qt window ${bare[-1]} ms (${bare_faults[-1]} minor faults)"
done
awk -v ours="$(median "${ours[@]}")" -v bare="$(median "${bare[@]}")" \
    -v of="$(median "${ours_faults[@]}")" -v bf="$(median "${bare_faults[@]}")" -v runs="$runs" 'BEGIN {
  printf "median over %d pairs, start to mapped window: Kestrane %.1f ms (%d minor faults), bare Qt window %.1f ms (%d minor faults); ratio %.2f\n",
         runs, ours, of, bare, bf, ours / bare
}'
