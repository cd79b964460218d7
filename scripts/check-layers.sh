#!/usr/bin/env bash
# Fails on an #include that runs up the layers or across to a sibling the including library
# does not link, and on a Qt header outside the GUI library. The layers, as src/CMakeLists.txt
# links them:
#   base, text  ->  db  ->  privacy  ->  options;  db  ->  gedcom;  options, gedcom  ->  html
#   ->  cli, gui
# Usage: check-layers.sh [SRC]   (SRC defaults to the repository's src folder)
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

declare -A allowed=(
    [base]="base"
    [text]="text"
    [db]="base text db"
    [privacy]="base text db privacy"
    [options]="base text db privacy options"
    [gedcom]="base text db gedcom"
    [html]="base text db privacy options html"
    [cli]="base text db privacy options gedcom html cli"
    [gui]="base text db privacy options gedcom html gui"
)

failed=0
while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    layer=${rel%%/*}
    if [ -z "${allowed[$layer]+set}" ]; then
        echo "$rel: the folder $layer is no layer this check knows; add it to scripts/check-layers.sh"
        failed=1
        continue
    fi
    while IFS=: read -r line target; do
        top=${target%%/*}
        if [[ "$target" != */* ]]; then
            continue # a header beside the including file
        fi
        if [[ " ${allowed[$layer]} " != *" $top "* ]]; then
            echo "$rel:$line: includes \"$target\": $layer may include only ${allowed[$layer]}"
            failed=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
             sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
    if [ "$layer" != gui ] && grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "$rel: a Qt header outside src/gui: the core and the CLI never use Qt"
        failed=1
    fi
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$failed" -ne 0 ]; then
    echo "check-layers: includes that break the layers (see above)"
    exit 1
fi
echo "check-layers: every include runs down the layers"
