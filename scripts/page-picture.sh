#!/usr/bin/env bash
# Takes the pictures of generated pages for the README: the family group records of the sample
# tree, written by rootweave-cli and shown by headless Chromium: the Classic page into
# docs/screenshots/page-in-browser.png, and the Modern page at a phone's width (360 px) and a
# desktop's (1280 px) into docs/screenshots/modern-phone.png and modern-desktop.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --picture
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target rootweave-cli
cli=build/src/rootweave-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/classic" "$work/modern" "$work/profile"
"$cli" new "$work/sample.rwdb" >/dev/null
"$cli" import "$work/sample.rwdb" samples/sample.ged >/dev/null
for style in classic modern; do
  "$cli" generate "$work/sample.rwdb" --report family --dir "$work/$style" --style "$style" \
    --title "The Müller and Miller families" --date "Saturday, December 12, 2026" >/dev/null
done
# No network, no profile of the user's, nothing kept.
shoot() { # PICTURE WIDTH HEIGHT PAGE
  timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --hide-scrollbars --user-data-dir="$work/profile" \
    --screenshot="$PWD/docs/screenshots/$1" --window-size="$2,$3" "file://$4"
}
shoot page-in-browser.png 1000 800 "$work/classic/fr0001.html"
shoot modern-phone.png 360 740 "$work/modern/fr0001.html"
shoot modern-desktop.png 1280 800 "$work/modern/fr0001.html"
