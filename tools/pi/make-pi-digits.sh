#!/usr/bin/env bash
# Writes data/pi/pi-digits.txt: the first 1,000,001 decimal digits of pi
# (the leading 3 and 1,000,000 decimals), 255 digits a line, 3,922 lines, the
# last of 146 digits. The digits come from the `pi` program of Debian's
# package `pi`; a few digits more are computed and dropped so that the last
# one kept is never a rounded one. The result is checked against known
# anchors before it is written.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/data/pi/pi-digits.txt"
command -v pi >/dev/null || { echo "needs the program pi (apt-get install pi)" >&2; exit 1; }

digits=$(pi 1000020 | tr -d '.\n' | head -c 1000001)
[ ${#digits} -eq 1000001 ] || { echo "expected 1000001 digits, got ${#digits}" >&2; exit 1; }
[ "${digits:0:50}" = 31415926535897932384626433832795028841971693993751 ] || { echo "bad first digits" >&2; exit 1; }
[ "${digits: -50}" = 56787961303311646283996346460422090106105779458151 ] || { echo "bad last digits" >&2; exit 1; }

printf '%s' "$digits" | fold -w 255 > "$out.tmp"
echo >> "$out.tmp"
[ "$(wc -l < "$out.tmp")" -eq 3922 ] || { echo "expected 3922 lines" >&2; exit 1; }
mv "$out.tmp" "$out"
echo "wrote $out"
