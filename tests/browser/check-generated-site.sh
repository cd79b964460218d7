#!/usr/bin/env bash
# Publishes one report of a GEDCOM file with the CLI in both page styles and checks the sites
# in a browser: every local link of both; the Modern pages at phone and desktop width, with
# axe-core, tidy, and the name search from file:// and over http. Exits 77, skipped, when the
# file or the browser tools are absent.
#   tests/browser/check-generated-site.sh CLI GEDCOM REPORT [--search TEXT --expect NAME]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 3 ] || { echo "usage: check-generated-site.sh CLI GEDCOM REPORT [search options]" >&2; exit 2; }
cli=$1 ged=$2 report=$3
shift 3
if [ ! -f "$ged" ]; then
    echo "check-generated-site: skipped: $ged is absent"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" new "$work/tree.rwdb" >/dev/null
"$cli" import "$work/tree.rwdb" "$ged" >/dev/null
for style in classic modern; do
    mkdir "$work/$style"
    "$cli" generate "$work/tree.rwdb" --report "$report" --start 1 --dir "$work/$style" \
        --style "$style" --gendex --surnames --date "Sunday, December 13, 2026" >/dev/null 2>&1
done
# The first page, the surname list and name index where made, and the front page.
pages() { (cd "$1" && ls -- *0001.html *surn.html *indx.html index.html 2>/dev/null || true); }
rc=0
"$here/run-browser-checks.sh" "$work/classic" $(pages "$work/classic") || rc=$?
[ "$rc" -eq 77 ] && exit 77
"$here/run-browser-checks.sh" "$work/modern" "$@" $(pages "$work/modern") || rc=$((rc | $?))
"$here/serve-and-check.sh" "$work/modern" "$@" index.html || rc=$((rc | $?))
"$here/run-tidy.sh" "$work/modern" || rc=$((rc | $?))
exit "$rc"
