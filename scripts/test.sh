#!/usr/bin/env bash
# Builds Rootweave and runs every test. With --sanitize the build uses AddressSanitizer and
# UndefinedBehaviorSanitizer (in its own build folder). The browser checks of the Modern pages
# run too, so their tools are installed first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --browser
dir=build
flags=(-DRW_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags+=(-DRW_SANITIZE=ON -DRW_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir" -j2
ctest --test-dir "$dir" -j2 --output-on-failure
