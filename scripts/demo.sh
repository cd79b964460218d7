#!/usr/bin/env bash
# Builds Rootweave and runs a short demonstration on the sample tree in samples/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target rootweave-cli
cli=build/src/cli/rootweave-cli
out=build/demo
mkdir -p "$out"
set -x
"$cli" new --force "$out/sample.rwdb"
"$cli" stats "$out/sample.rwdb"
