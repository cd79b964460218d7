#!/usr/bin/env bash
# Takes the picture of a generated page for the README: the family group records of the sample
# tree, written by rootweave-cli and shown by headless Chromium, into
# docs/screenshots/page-in-browser.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --picture
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target rootweave-cli
cli=build/src/rootweave-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/pages" "$work/profile"
"$cli" new "$work/sample.rwdb" >/dev/null
"$cli" import "$work/sample.rwdb" samples/sample.ged >/dev/null
"$cli" generate "$work/sample.rwdb" --report family --dir "$work/pages" \
  --title "The Müller and Miller families" --date "Saturday, December 12, 2026"
# No network, no profile of the user's, nothing kept.
timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --hide-scrollbars --user-data-dir="$work/profile" \
  --screenshot="$PWD/docs/screenshots/page-in-browser.png" --window-size=1000,800 \
  "file://$work/pages/fr0001.html"
