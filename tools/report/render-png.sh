#!/usr/bin/env bash
# Writes the picture of an HTML report that docs/ shows: the example suite
# against a server that forgets its data at a restart, so that the page has
# passing cases, failing ones and their explanations.  Needs chromium.
# Usage: tools/report/render-png.sh BUILD_DIR OUT.png
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-build}" && pwd)
out=${2:-$here/docs/report.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Relative paths, so that the page shows no folder of this machine.
rel=$(realpath --relative-to="$here" "$build")
(cd "$here" && "$rel/kvsuite" --judge "$rel/judge" --html "$work/report.html" examples/cases -- \
    "$rel/examples/servers/kvbroken" not-durable >/dev/null) || true
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
chromium --headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update \
    --disable-sync --user-data-dir="$work/profile" "${sandbox[@]}" --hide-scrollbars --window-size=1000,1500 \
    --screenshot="$out" "file://$work/report.html" 2>/dev/null
echo "wrote $out"
