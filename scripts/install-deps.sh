#!/usr/bin/env bash
# Installs the Debian packages Rootweave needs to build and test, when any is missing.
#   --package  also the tools that make and check the Debian package (scripts/package-test.sh)
#   --picture  also the browser that takes the picture of a page (scripts/page-picture.sh)
#   --lint     also clang-format and clang-tidy (scripts/lint.sh)
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libsqlite3-dev libicu-dev libgtest-dev
          libbenchmark-dev libcli11-dev qt6-base-dev clang-14 libclang-rt-14-dev)
for group in "$@"; do
  case "$group" in
    --package) packages+=(dpkg-dev fakeroot file lintian desktop-file-utils librsvg2-bin
                          man-db groff-base shared-mime-info libglib2.0-bin) ;;
    --picture) packages+=(chromium) ;;
    --lint) packages+=(clang-format-14 clang-tidy-14) ;;
    *) echo "install-deps.sh: unknown group $group" >&2; exit 1 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
