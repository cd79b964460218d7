#!/usr/bin/env bash
# Runs check-pages.mjs on a folder of pages in Debian's chromium (see its head for the checks
# and options). Exits 77, "skipped", when chromium, node or the npm packages of this folder
# are not installed (scripts/install-deps.sh --browser installs them).
#   tests/browser/run-browser-checks.sh DIR [options] [PAGE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
chromium=${CHROMIUM:-/usr/bin/chromium}
if [ ! -x "$chromium" ] || ! command -v node >/dev/null ||
    [ ! -d "$here/node_modules/puppeteer-core" ] || [ ! -d "$here/node_modules/axe-core" ]; then
    echo "run-browser-checks: skipped: needs $chromium, node and npm ci in $here"
    exit 77
fi
[ $# -ge 1 ] || { echo "usage: run-browser-checks.sh DIR [options] [PAGE...]" >&2; exit 2; }
dir=$1
shift
CHROMIUM=$chromium exec node "$here/check-pages.mjs" "$dir" "$@"
