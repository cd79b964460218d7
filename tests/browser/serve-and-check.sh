#!/usr/bin/env bash
# Serves a folder of pages over http on a free port of 127.0.0.1 (python3 -m http.server)
# and runs the browser checks against it, so the pages are tried as a web host serves them.
#   tests/browser/serve-and-check.sh DIR [options] [PAGE...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: serve-and-check.sh DIR [options] [PAGE...]" >&2; exit 2; }
dir=$1
shift
log=$(mktemp)
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$dir" >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; rm -f "$log"' EXIT
port=
for _ in $(seq 100); do
    port=$(sed -n 's/.*port \([0-9][0-9]*\).*/\1/p' "$log" | head -n 1)
    [ -n "$port" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "serve-and-check: the web server did not start:" >&2
    cat "$log" >&2
    exit 2
fi
echo "serve-and-check: $dir on http://127.0.0.1:$port/"
rc=0
"$here/run-browser-checks.sh" "$dir" --base "http://127.0.0.1:$port/" "$@" || rc=$?
exit "$rc"
