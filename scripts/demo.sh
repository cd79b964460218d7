#!/usr/bin/env bash
# Builds Rootweave and runs the command-line front end on the sample tree: a new database,
# the import, the list of people and each of the four reports.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target rootweave-cli
cli=build/src/rootweave-cli
out=build/demo
rm -rf "$out" && mkdir -p "$out/pages"
set -x
"$cli" new "$out/sample.rwdb"
"$cli" import "$out/sample.rwdb" samples/sample.ged
"$cli" list "$out/sample.rwdb"
"$cli" generate "$out/sample.rwdb" --report family --dir "$out/pages" --gendex
"$cli" generate "$out/sample.rwdb" --report descendancy --dir "$out/pages" --start 1
"$cli" generate "$out/sample.rwdb" --report register --dir "$out/pages" --notes --start 1
"$cli" generate "$out/sample.rwdb" --report ahnentafel --dir "$out/pages" --start 10
