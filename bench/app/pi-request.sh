#!/usr/bin/env bash
# Times a Pi Position request for all 1,000,001 digits (the number 0) as a
# user sees it: the real program under a virtual X server, from the click on
# "Get it!" to the memo's new content on the screen; then select all + copy
# of the whole memo, read back with xclip. The program is started afresh
# several times; the first request after each start is reported apart from
# the later ones, which reuse what the first has faulted in. Between runs a
# request for 1 puts short content in the memo; its time is printed too, as
# the floor of the way the figure is taken. The click is watched from outside by paint_watch
# (built beside this script), which counts from the release of the pointer
# button, as the X server saw it, to the memo's own pixels as painted: their
# last change before they stay the same for a quarter of a second (their
# first change is printed too). The button's released look, painted before
# the click's handler runs, does not count. Prints every run, the medians,
# the process's peak resident memory (VmHWM), and the parse + mod of the
# same digits by GMP and by cHugeIntIOS (bench_hugeint), timed after each
# run, so that both figures share the machine's load of the moment.
# Needs xvfb, xdotool, xclip, and the program's build tree.
# Usage: bench/app/pi-request.sh <path of build/app/Kestrane> [runs per start, default 5] [starts, default 3]
set -euo pipefail
shopt -s inherit_errexit
source "$(dirname "$0")/../../scripts/on-display.sh"
runs=${2:-5}
starts=${3:-3}
build=$(cd "$(dirname "$1")/.." && pwd)
enter() { click $(middle "$Edit1"); xdotool key --clearmodifiers ctrl+a; xdotool type "$1"; }
# Presses "Get it!" and prints the milliseconds from its release to the
# first change of the memo and to its painted look.
request_ms() {
  local ready pressed times
  xdotool mousemove --sync --window "$window" $(middle "$Button1")
  coproc watch { "$build/bench/app/paint_watch" "$window" "$Button1" "$Memo1"; }
  read -r ready <&"${watch[0]}"
  xdotool mousedown 1
  read -r pressed <&"${watch[0]}"
  xdotool mouseup 1  # a button is clicked when it is released
  read -r times <&"${watch[0]}"
  wait "$watch_PID"
  echo "$times"
}
# The wall-clock time of one bench_hugeint case, in milliseconds.
parse_ms() {
  "$build/bench/hugeint/bench_hugeint" --benchmark_filter="^$1\$" --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$1\"" '$1 == name { printf "%.1f\n", $3 }'
}

firsts=() painted=() small=() copied=() gmp=() ours=() peaks=()
for start in $(seq "$starts"); do
  start_program "$1"
  window=$(main_window)
  xdotool windowfocus --sync "$window"
  click $(indicator "$PiPosition")
  for run in $(seq "$runs"); do
    short=""
    if [ "$run" -gt 1 ]; then
      enter 1
      times=$(request_ms)
      read -r _ short <<<"$times"
      small+=("$short")
    fi
    enter 0
    times=$(request_ms)
    read -r first ms <<<"$times"
    if [ "$run" -eq 1 ]; then firsts+=("$ms"); else painted+=("$ms"); fi
    click $(middle "$Memo1")
    copy_start=$(now_us)
    xdotool key --clearmodifiers ctrl+a ctrl+c
    chars=$(xclip -o -selection clipboard | wc -c)
    copy_ms=$((($(now_us) - copy_start) / 1000))
    copied+=("$copy_ms")
    gmp+=("$(parse_ms Gmp/1000001)")
    ours+=("$(parse_ms HugeInt/1000001)")
    echo "start $start, run $run$([ "$run" -eq 1 ] && echo ' (first after start)'): click to painted memo ${ms} ms (first change ${first} ms${short:+; a request for 1: $short ms}); select all + copy + read back ${copy_ms} ms (${chars} bytes); parse + mod: GMP ${gmp[-1]} ms, cHugeIntIOS ${ours[-1]} ms"
  done
  peaks+=("$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")")
  xdotool key --clearmodifiers ctrl+q
  wait "$pid"
  pid=""
done
full=$(median "${painted[@]}")
echo "median: the first request after start $(median "${firsts[@]}") ms, the later ones $full ms (a request for 1: $(median "${small[@]}") ms), select all + copy $(median "${copied[@]}") ms"
echo "peak resident memory (VmHWM) of each start: ${peaks[*]} kB"

awk -v full="$full" -v first="$(median "${firsts[@]}")" -v gmp="$(median "${gmp[@]}")" -v ours="$(median "${ours[@]}")" 'BEGIN {
  printf "median parse + mod of the 1,000,001 digits: GMP %.1f ms, cHugeIntIOS %.1f ms\n", gmp, ours
  printf "later requests, click to painted memo / GMP parse + mod: %.2f\n", full / gmp
  printf "first request after start / later requests: %.2f\n", first / full
  if (full < ours) print "the request took less than its own parse + mod: the figure does not cover the road"
}'
