#!/usr/bin/env bash
# Builds the fuzz target of the GEDCOM reader and dispatcher with clang 14 and libFuzzer (in
# build-fuzz) and runs it for the given number of seconds (default 60) on a seed corpus of the
# test fixtures, the sample tree and, when present, the shared public GEDCOM files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRW_FUZZ=ON -DRW_BUILD_TESTS=OFF -DRW_BUILD_BENCH=OFF -DRW_BUILD_GUI=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_import
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
seeds=(tests/data samples)
[ -d ../shared/data ] && seeds+=(../shared/data)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-fuzz/fuzz/fuzz_import "$corpus" "${seeds[@]}" -max_total_time="$seconds" \
  -max_len=262144 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
