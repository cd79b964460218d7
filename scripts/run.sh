#!/usr/bin/env bash
# Builds Rootweave and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target rootweave rootweave-cli
exec build/src/rootweave
