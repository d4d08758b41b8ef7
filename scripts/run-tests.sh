#!/usr/bin/env bash
# Builds Tavolen and runs every test: the unit and scenario tests (also under
# the address and undefined-behaviour sanitizers), a short run of each fuzz
# target, the desktop end-to-end test under Xvfb and the browser game's in
# headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
fuzz_seconds=${TAVOLEN_FUZZ_SECONDS:-30}

echo "== build and test"
cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLEN_WERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"

echo "== tests under the sanitizers"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTAVOLEN_WERROR=ON -DTAVOLEN_SANITIZE=ON \
  -DTAVOLEN_DESKTOP=OFF -DTAVOLEN_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs" --target tavolen_tests
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

echo "== fuzzing, ${fuzz_seconds} s a target"
CXX=clang++ cmake -S . -B build/fuzz -DTAVOLEN_FUZZ=ON -DTAVOLEN_TESTS=OFF -DTAVOLEN_BENCHMARKS=OFF \
  -DTAVOLEN_DESKTOP=OFF
cmake --build build/fuzz -j "$jobs"
for fuzzer in build/fuzz/fuzz/*_fuzz; do
  name=$(basename "$fuzzer")
  echo "-- $name"
  mkdir -p "build/fuzz/corpus/$name"
  if ! "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=1 "build/fuzz/corpus/$name" \
      >"build/fuzz/$name.log" 2>&1; then
    cat "build/fuzz/$name.log"
    echo "$name failed"
    exit 1
  fi
  grep -E 'stat::number_of_executed_units|Done' "build/fuzz/$name.log" || true
done

if [ -x tests/desktop/end_to_end.sh ]; then
  echo "== desktop end to end"
  tests/desktop/end_to_end.sh build/ci
  echo "== a desktop game recorded and replayed"
  tests/desktop/recorded_game.sh build/ci
fi
echo "== browser game end to end"
scripts/run-web.sh --build-only
tests/web/end_to_end.sh build/web build/ci

echo "== all tests passed"
