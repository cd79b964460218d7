#!/usr/bin/env bash
# Installs the Debian packages Rootweave needs to build and test, when any is missing.
#   --package  also the tools that make and check the Debian package (scripts/package-test.sh)
#   --picture  also the browser that takes the picture of a page (scripts/page-picture.sh)
#   --lint     also clang-format and clang-tidy (scripts/lint.sh)
#   --browser  also what checks the Modern pages in a browser (tests/browser): chromium, tidy,
#              Node.js and npm where no node and npm are on the PATH, then the npm packages
#              pinned in tests/browser/package-lock.json (npm ci, again only when it changed)
set -euo pipefail
browser=false
packages=(cmake ninja-build g++ pkg-config libsqlite3-dev libicu-dev libgtest-dev
          libbenchmark-dev libcli11-dev qt6-base-dev clang-14 libclang-rt-14-dev)
for group in "$@"; do
  case "$group" in
    --package) packages+=(dpkg-dev fakeroot file lintian desktop-file-utils librsvg2-bin
                          man-db groff-base shared-mime-info libglib2.0-bin) ;;
    --picture) packages+=(chromium) ;;
    --lint) packages+=(clang-format-14 clang-tidy-14) ;;
    --browser)
      browser=true
      packages+=(chromium tidy)
      command -v node >/dev/null || packages+=(nodejs)
      command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "install-deps.sh: unknown group $group" >&2; exit 1 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if $browser; then
  checks="$(cd "$(dirname "$0")/../tests/browser" && pwd)"
  stamp="$checks/node_modules/.rootweave-lock"
  if ! cmp -s "$checks/package-lock.json" "$stamp"; then
    echo "Installing the npm packages of tests/browser"
    (cd "$checks" && npm ci --no-audit --no-fund)
    cp "$checks/package-lock.json" "$stamp"
  fi
fi
