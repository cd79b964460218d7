#!/usr/bin/env bash
# Static checks, each in a bounded time:
#   format  every C++ source and header against .clang-format (checks only, changes nothing)
#   build   everything (core, CLI, GUI, tests, benchmarks) with clang 14 and warnings as
#           errors, in build-clang, and its tests: gcc and clang differ in what they warn
#           about and in what they leave unspecified
#   tidy    clang-tidy (.clang-tidy) over src/ (the core, the CLI and the GUI library), with
#           the compile database of build-clang
# Usage: scripts/lint.sh [format|build|tidy]...   (all three when none is named)
# Every named step runs even when an earlier one failed; the exit status is 1 if any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --lint

steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(format build tidy)
dir=build-clang
tidy_folders=(text db privacy options gedcom html cli gui)

Format() {
    local files
    mapfile -d '' files < <(find src tests bench tools fuzz -type f \
        \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
    echo "lint format: ${#files[@]} files"
    if ! timeout -k 10 120 clang-format-14 --dry-run --Werror "${files[@]}"; then
        echo "lint format: the files above differ from .clang-format; clang-format-14 -i FILE fixes one"
        return 1
    fi
}

Configure() {
    timeout -k 10 300 cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_BUILD_TYPE=Debug -DRW_WERROR=ON >/dev/null
}

Build() {
    Configure || return
    timeout -k 30 1800 cmake --build "$dir" -j2 || return
    timeout -k 30 900 ctest --test-dir "$dir" -j2 --output-on-failure
}

Tidy() {
    # The compile database is written when the build folder is configured, and no source of
    # src/ includes a generated file, so tidy can run without the build.
    Configure || return
    local root folders
    root=$(printf '%s' "$PWD" | sed 's/[][\.*^$+?(){}|]/\\&/g')
    folders=$(IFS='|'; echo "${tidy_folders[*]}")
    echo "lint tidy: src/{${folders//|/,}}"
    timeout -k 30 1200 run-clang-tidy-14 -p "$dir" -j2 -quiet "^$root/src/($folders)/" 2>&1 |
        sed -E 's/\x1b\[[0-9;]*m//g' | grep -vE '^[0-9]+ warnings? generated\.$|^clang-tidy-14 '
    return "${PIPESTATUS[0]}"
}

# A step runs where its failure is tested, so set -e does not hold inside it: each step
# returns at its first failed command by itself.
failed=()
for step in "${steps[@]}"; do
    case "$step" in
        format) fn=Format ;;
        build) fn=Build ;;
        tidy) fn=Tidy ;;
        *) echo "lint.sh: unknown step $step (format, build or tidy)" >&2; exit 1 ;;
    esac
    start=$SECONDS
    rc=0
    ("$fn") || rc=$?
    echo "lint $step: $([ "$rc" -eq 0 ] && echo passed || echo FAILED) in $((SECONDS - start)) s"
    [ "$rc" -eq 0 ] || failed+=("$step")
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "lint: failed: ${failed[*]}"
    exit 1
fi
