#!/usr/bin/env bash
# Checks the markup of the Modern pages of a folder (those carrying the generator line) with
# tidy: any error fails, warnings are shown. Classic pages are left out: their HTML 3.2 is kept
# as it always was. Exits 77, "skipped", when tidy is not installed.
#   tests/browser/run-tidy.sh DIR [PAGE...]
set -uo pipefail
if ! command -v tidy >/dev/null; then
    echo "run-tidy: skipped: needs tidy (Debian package tidy)"
    exit 77
fi
[ $# -ge 1 ] || { echo "usage: run-tidy.sh DIR [PAGE...]" >&2; exit 2; }
dir=$1
shift
pages=("$@")
if [ ${#pages[@]} -eq 0 ]; then
    mapfile -t pages < <(cd "$dir" && ls -- *.html 2>/dev/null)
fi
checked=0
failed=0
for page in "${pages[@]}"; do
    grep -qi '<meta name="generator" content="Rootweave">' "$dir/$page" || continue
    checked=$((checked + 1))
    out=$(tidy -errors -quiet "$dir/$page" 2>&1)
    rc=$?
    if [ "$rc" -ge 2 ]; then
        echo "FAIL $page:"
        echo "$out"
        failed=$((failed + 1))
    fi
done
echo "run-tidy: $checked Modern pages checked, $failed with errors"
[ "$failed" -eq 0 ]
