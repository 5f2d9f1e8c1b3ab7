#!/usr/bin/env bash
# Builds Kestrane and starts it: only the program, without tests or benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh" program
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKESTRANE_BENCHMARKS=OFF \
      >/dev/null
ninja -C "$root/build" Kestrane
exec "$root/build/app/Kestrane"
