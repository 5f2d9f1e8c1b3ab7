#!/usr/bin/env bash
# Builds everything and runs every test: first the normal build, with the
# numeric tests again on an emulated processor without AVX-512, then the
# tests on the failing heap in a Debug build, then the whole suite again
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, and
# last the bounded fuzz runs (fuzz/run.sh).
set -euo pipefail
# A test that hangs is a failure: each ctest test and each emulated run has a
# time limit of ten minutes, many times what the slowest takes on this machine.
test_timeout=600
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh" tests
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DKESTRANE_BENCHMARKS=ON >/dev/null
ninja -C "$root/build"
(cd "$root/build" && ctest --output-on-failure --timeout "$test_timeout")

# On a Nehalem, which has no AVX-512, an instruction of the vector path
# would kill the tests; the tests themselves fail where the transforms start
# on it, or a case ran kernels other than its path's.
for test in limbs/test_limbs hugeint/test_hugeint; do
  log=$root/build/tests/numeric/$test.nehalem.log
  # qemu-user does not honour RLIMIT_AS, which the exhausted-heap death test needs.
  if ! timeout "$test_timeout" qemu-x86_64 -cpu Nehalem "$root/build/tests/numeric/$test" \
         --gtest_filter=-HugeWordStorageDeathTest.ExhaustedHeapKeepsTheRecord >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$(basename "$test") on an emulated Nehalem: FAILED (the whole output is in $log)"
    exit 1
  fi
  echo "$(basename "$test") on an emulated Nehalem: passed"
done

# The tests on the failing heap again in a Debug build: what they refuse must
# not depend on what the compiler inlines.
cmake -S "$root" -B "$root/build-debug" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DKESTRANE_BENCHMARKS=OFF \
      >/dev/null
ninja -C "$root/build-debug"
(cd "$root/build-debug" && ctest --output-on-failure --timeout "$test_timeout" -L failing_heap)

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_SANITIZE=ON >/dev/null
ninja -C "$root/build-asan"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest --output-on-failure --timeout "$test_timeout")

"$root/fuzz/run.sh"
