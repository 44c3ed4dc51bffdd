#!/usr/bin/env bash
# Judges the worked example against the reference server, in a fresh
# working directory so that no data file of an earlier run is replayed.
# Then, when kvsuite is built, runs the example suite against kvserver.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== judge examples/example.w against kvserver"
(cd "$work" && "$build/judge" "$here/example.w" "$here/example.a" "$build/kvserver")

if [ -x "$build/kvsuite" ] && [ -d "$here/cases" ]; then
  echo
  echo "== kvsuite examples/cases against kvserver"
  "$build/kvsuite" --judge "$build/judge" "$here/cases" -- "$build/kvserver"
fi
