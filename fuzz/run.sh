#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ (libFuzzer with the
# address, leak and undefined-behaviour sanitizers) and runs every target that
# has a corpus in fuzz/corpus/, all at once, for 45 seconds each, on a copy of
# its corpus. Fails when any target finds a crash, a leak, a hang, an
# exhausted memory limit or a wrong result; the input that shows it is left
# in build-fuzz/fuzz-runs/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

targets=()
for corpus in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKESTRANE_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
ninja -C "$build" "${targets[@]/#/fuzz_}"

export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
  work=$build/fuzz-runs/$target
  rm -rf "$work"
  mkdir -p "$work"
  cp -r "$root/fuzz/corpus/$target" "$work/corpus"
  "$build/fuzz/fuzz_$target" -max_total_time=45 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=$build/fuzz-runs/$target/log
  if wait "${pids[$i]}"; then
    echo "fuzz $target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"), no finding"
  else
    failed=1
    echo "fuzz $target: FAILED; the last lines of $log:"
    tail -n 40 "$log"
  fi
done
exit "$failed"
