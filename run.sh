#!/usr/bin/env bash
# Builds Kestrane and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh"
ninja -C "$root/build" Kestrane
exec "$root/build/app/Kestrane"
