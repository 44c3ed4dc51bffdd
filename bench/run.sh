#!/usr/bin/env bash
# Runs every benchmark group: each bench/<group>/run.sh, given the build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
status=0
for script in "$here"/*/run.sh; do
  [ -f "$script" ] || continue
  echo "== bench/$(basename "$(dirname "$script")")"
  bash "$script" "$build" || status=1
done
exit $status
