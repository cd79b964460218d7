#!/usr/bin/env bash
# Builds the Debian package and checks it the way a user's machine will meet it: lintian, the
# menu entry, the manual pages, then an apt install, the installed front end on the sample tree,
# the installed file type, the installed desktop program started through the PATH, and removal.
# Needs root or sudo for apt. Leaves build-package/rootweave_<version>_amd64.deb behind.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh --package

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
step() { printf '\n== %s\n' "$*"; }
fail() { echo "package-test: $*" >&2; exit 1; }

step "Building the package"
dir=build-package
# Debian's hardening flags (stack protector, fortified calls, full RELRO, immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRW_BUILD_TESTS=OFF \
    -DRW_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j2
rm -f "$dir"/rootweave_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
debs=("$dir"/rootweave_*_amd64.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack made no single rootweave_*_amd64.deb"
fi
deb=$root/${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "$(basename "$deb"), version $version"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/rootweave-cli ./usr/bin/rootweave ./usr/lib/rootweave/rootweave \
         ./usr/lib/rootweave/RW32E.HLP ./usr/share/applications/rootweave.desktop \
         ./usr/share/mime/packages/rootweave.xml ./usr/share/icons/hicolor/scalable/apps/rootweave.svg \
         ./usr/share/icons/hicolor/48x48/apps/rootweave.png ./usr/share/man/man1/rootweave-cli.1.gz \
         ./usr/share/doc/rootweave/copyright; do
  grep -q " $f\( \|$\)" <<<"$contents" || fail "the package lacks $f"
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no Qt dependency computed"

step "lintian"
# Errors fail the check; warnings, notes and pedantic remarks are listed.
lintian_rc=0
lintian --fail-on error --display-info --pedantic "$deb" >"$dir/lintian.txt" 2>&1 || lintian_rc=$?
grep -v 'root privileges' "$dir/lintian.txt" || echo "(nothing to report)"
[ "$lintian_rc" -eq 0 ] || fail "lintian reports errors"

step "desktop-file-validate"
desktop-file-validate packaging/rootweave.desktop
echo "packaging/rootweave.desktop: valid"

step "Manual pages"
for page in packaging/rootweave-cli.1 packaging/rootweave.1; do
  # Any message of groff (an unknown macro, a line that cannot be set) fails.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man -l "$page" >"$dir/$(basename "$page").txt"
  grep -q '^EXIT STATUS\|^SEE ALSO' "$dir/$(basename "$page").txt" || fail "$page renders empty"
  echo "$page: $(wc -l <"$dir/$(basename "$page").txt") lines"
done

step "Installing with apt"
installed() { dpkg-query -W -f='${Status}' rootweave 2>/dev/null | grep -q "install ok installed"; }
remove() {
  DEBIAN_FRONTEND=noninteractive timeout 300 "${sudo_cmd[@]}" apt-get remove -y -q rootweave
}
work=$(mktemp -d)
gui_pid=
cleanup() {
  if [ -n "$gui_pid" ]; then kill "$gui_pid" 2>/dev/null || true; fi
  if installed; then remove >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# An earlier copy of the same version would keep apt from unpacking this one.
if installed; then remove; fi
DEBIAN_FRONTEND=noninteractive timeout 600 "${sudo_cmd[@]}" apt-get install -y -q "$deb"

step "The installed front end on the sample tree"
cd "$work"
PATH=/usr/bin:/bin
[ "$(command -v rootweave-cli)" = /usr/bin/rootweave-cli ] || fail "rootweave-cli is not on the PATH"
[ "$(rootweave-cli --version)" = "rootweave-cli $version" ] || fail "--version is not $version"
rootweave-cli new tree.rwdb
rootweave-cli import tree.rwdb "$root/samples/sample.ged"
rootweave-cli stats tree.rwdb | tee stats.txt
grep -qx 'Individuals: 11' stats.txt || fail "wrong number of individuals"
grep -qx 'Families: 4' stats.txt || fail "wrong number of families"
# The reports of the eldest ancestor (RIN 1) and of his great-granddaughter (RIN 10).
declare -A flags=([descendancy]="--start 1" [register]="--start 1 --notes" [family]="--gendex"
                  [ahnentafel]="--start 10")
declare -A first=([descendancy]=dl0001.html [register]=mr0001.html [family]=frsurn.html
                  [ahnentafel]=ah0001.html)
for report in descendancy register family ahnentafel; do
  mkdir "$report"
  # shellcheck disable=SC2086 # the flags are words
  rootweave-cli generate tree.rwdb --report "$report" --dir "$report" ${flags[$report]}
  [ -s "$report/${first[$report]}" ] || fail "$report: no ${first[$report]}"
done
grep -q 'Rose MILLER' ahnentafel/ah0001.html || fail "the ahnentafel does not start at RIN 10"
grep -q 'divorce' register/mr0001.html || fail "the register lacks the divorce"
grep -q 'Divorced' family/fr0*.html || fail "the family group records lack the divorce"
[ -s family/gendex.txt ] || fail "no gendex.txt"
man -w rootweave-cli >/dev/null || fail "man finds no installed page for rootweave-cli"

step "The installed file type"
# Found by name, by content under another name, and not for another SQLite file.
cp tree.rwdb tree-copy
cp tree.rwdb other.sqlite
printf '\0\0\0\0' | dd of=other.sqlite bs=1 seek=68 conv=notrunc status=none
for f in tree.rwdb tree-copy other.sqlite; do
  printf '%s: %s\n' "$f" "$(gio info -a standard::content-type "$f" | sed -n 's/.*content-type: //p')"
done | tee types.txt
grep -qx 'tree.rwdb: application/x-rootweave-database' types.txt || fail "a tree is not known by name"
grep -qx 'tree-copy: application/x-rootweave-database' types.txt || fail "a tree is not known by content"
if grep -q 'other.sqlite: application/x-rootweave-database' types.txt; then
  fail "another SQLite file is taken for a tree"
fi
gio mime application/x-rootweave-database | tee apps.txt
grep -q 'rootweave.desktop' apps.txt || fail "the menu entry does not offer itself for .rwdb files"

step "The installed desktop program, started through the PATH"
[ "$(command -v rootweave)" = /usr/bin/rootweave ] || fail "rootweave is not on the PATH"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work HOME=$work rootweave >gui.log 2>&1 &
gui_pid=$!
sleep 4
kill -0 "$gui_pid" 2>/dev/null || { cat gui.log; fail "the desktop program did not keep running"; }
# The program looks for its help file in the directory of its real executable.
exe=$(readlink "/proc/$gui_pid/exe")
echo "running as $exe"
[ "$exe" = /usr/lib/rootweave/rootweave ] || fail "started $exe"
[ -f "$(dirname "$exe")/RW32E.HLP" ] || fail "no help file beside $exe"
kill "$gui_pid"
wait "$gui_pid" 2>/dev/null || true
gui_pid=

step "Removing the package"
cd "$root"
DEBIAN_FRONTEND=noninteractive timeout 300 "${sudo_cmd[@]}" apt-get remove -y -q rootweave
for f in /usr/bin/rootweave-cli /usr/bin/rootweave /usr/lib/rootweave; do
  if [ -e "$f" ] || [ -L "$f" ]; then fail "$f is left after removal"; fi
done
echo "package-test: $(basename "$deb") passed"
