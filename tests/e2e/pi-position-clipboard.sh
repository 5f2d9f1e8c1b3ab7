#!/usr/bin/env bash
# Uses the real program under a virtual X server as a user would: checks
# "Pi Position", types 5 into the edit box, presses "Get it!", then selects
# the whole memo, copies it, and reads it back from the clipboard. The first
# five digits of pi, 31415, leave 313 modulo 31102: verse 313, Gen 12:14.
# Usage: pi-position-clipboard.sh <path of the Kestrane program>
set -euo pipefail
source "$(dirname "$0")/../../scripts/on-display.sh"
start_program "$1"
window=$(main_window)
xdotool windowfocus --sync "$window"
click $(indicator "$PiPosition")
click $(middle "$Edit1")
xdotool type --delay 20 5
click $(middle "$Button1")
click $(middle "$Memo1")
xdotool key --clearmodifiers ctrl+a ctrl+c

expected=$(cat <<'TXT'
Pi value till the requested postion is:
31415
 
Verse number is: 313
 
Book:Verse referrence is: Gen 12:14
 
And it came to pass, that, when 
Abram was come into Egypt, the 
Egyptians beheld the woman that 
she was very fair.
TXT
)
copied=""
for _ in $(seq 50); do
  copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$copied" = "$expected" ] && break
  sleep 0.1
done
if [ "$copied" != "$expected" ]; then
  echo "the memo read back through the clipboard differs:" >&2
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$copied") >&2 || true
  exit 1
fi

xdotool key --clearmodifiers ctrl+q
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status" >&2; exit 1; }
