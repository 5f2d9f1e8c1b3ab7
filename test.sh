#!/usr/bin/env bash
# Builds everything and runs every test: first the normal build, then the
# whole suite again under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, and last the bounded fuzz runs (fuzz/run.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh" tests
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DKESTRANE_BENCHMARKS=ON >/dev/null
ninja -C "$root/build"
(cd "$root/build" && ctest --output-on-failure)

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_SANITIZE=ON >/dev/null
ninja -C "$root/build-asan"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest --output-on-failure)

"$root/fuzz/run.sh"
