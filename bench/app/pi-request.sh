#!/usr/bin/env bash
# Times a Pi Position request for all 1,000,001 digits (the number 0) as a
# user sees it: the real program under a virtual X server, from the click on
# "Get it!" to the memo's new content on the screen (polled with xwd); then
# select all + copy of the whole memo, read back with xclip. Between runs a
# request for 1 puts short content in the memo. Prints every run, the median,
# and the process's peak resident memory (VmHWM).
# Needs xvfb, xdotool, xclip and xwd (package x11-apps).
# Usage: bench/app/pi-request.sh <path of the Kestrane program> [runs, default 5]
set -euo pipefail
source "$(dirname "$0")/../../scripts/on-display.sh"
runs=${2:-5}
start_program "$1"
window=$(main_window)
xdotool windowfocus --sync "$window"
click() { xdotool mousemove --sync --window "$window" "$1" "$2" click 1; }
screen() { xwd -silent -id "$window" | md5sum; }
enter() { click 100 40; xdotool key --clearmodifiers ctrl+a; xdotool type "$1"; }
# Presses "Get it!" and prints the milliseconds from the click until the
# window shows something new.
request_ms() {
  local before start
  xdotool mousemove --sync --window "$window" 250 91 mousedown 1
  before=$(screen)
  start=$(now_us)
  xdotool mouseup 1  # a button is clicked when it is released
  while [ "$(screen)" = "$before" ]; do :; done
  echo $((($(now_us) - start) / 1000))
}

click 136 86  # Pi Position
painted=() copied=()
for run in $(seq "$runs"); do
  enter 1
  small=$(request_ms)
  enter 0
  ms=$(request_ms)
  painted+=("$ms")
  click 150 300
  start=$(now_us)
  xdotool key --clearmodifiers ctrl+a ctrl+c
  chars=$(xclip -o -selection clipboard | wc -c)
  copy_ms=$((($(now_us) - start) / 1000))
  copied+=("$copy_ms")
  echo "run $run: click to painted memo ${ms} ms (a request for 1: ${small} ms); select all + copy + read back ${copy_ms} ms (${chars} bytes)"
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
echo "median: click to painted memo $(median "${painted[@]}") ms, select all + copy $(median "${copied[@]}") ms"
grep VmHWM "/proc/$pid/status"
xdotool key --clearmodifiers ctrl+q
wait "$pid"
