#!/usr/bin/env bash
# Builds the fuzz targets with clang 14 and libFuzzer (in build-fuzz) and runs them for the given
# number of seconds in all (default 60), half each:
#   fuzz_import    the GEDCOM reader and dispatcher, seeded with the test fixtures, the sample
#                  tree and, when present, the shared public GEDCOM files;
#   fuzz_treefile  the tree file under the engines of every CLI command, seeded with small real
#                  trees that rootweave-cli makes from the test fixtures.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
each=$(( seconds / 2 > 0 ? seconds / 2 : 1 ))
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRW_FUZZ=ON -DRW_BUILD_TESTS=OFF -DRW_BUILD_BENCH=OFF -DRW_BUILD_GUI=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_import fuzz_treefile rootweave-cli
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/import" "$work/trees" "$work/tree-seeds"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

seeds=(tests/data samples)
[ -d ../shared/data ] && seeds+=(../shared/data)
build-fuzz/fuzz/fuzz_import "$work/import" "${seeds[@]}" -max_total_time="$each" \
  -max_len=262144 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1

# The tree seeds: an empty tree, and one tree for each fixture imported into it.
cli=build-fuzz/src/rootweave-cli
"$cli" new "$work/tree-seeds/empty.rwdb" >/dev/null
for ged in tests/data/*.ged; do
  seed="$work/tree-seeds/$(basename "$ged" .ged).rwdb"
  "$cli" new "$seed" >/dev/null
  "$cli" import "$seed" "$ged" >/dev/null
done
build-fuzz/fuzz/fuzz_treefile "$work/trees" "$work/tree-seeds" -max_total_time="$each" \
  -max_len=1048576 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
