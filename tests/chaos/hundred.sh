#!/usr/bin/env bash
# Runs kvchaos with its default options over seeds 1..100 against correct
# servers; every run must pass.
#
#   tests/chaos/hundred.sh BUILD_DIR SOURCE_DIR [SERVER...]
#
# SERVER: kvserver, kvserver-plain, kvmini, kvmini-plain, kvmini.py,
# kvmini.py-plain (default: all of them).  SEEDS=N runs seeds 1..N instead.
set -u
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
shift 2
[ $# -gt 0 ] || set -- kvserver kvserver-plain kvmini kvmini-plain kvmini.py kvmini.py-plain
seeds=${SEEDS:-100}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
for which in "$@"; do
  mode=--durable
  case $which in *-plain) mode=--plain ;; esac
  case ${which%-plain} in
    kvserver) server=("$build/kvserver") ;;
    kvmini) server=("$build/examples/servers/kvmini") ;;
    kvmini.py) server=(python3 "$src/examples/servers/kvmini.py") ;;
    *) echo "hundred.sh: unknown server $which" >&2; exit 2 ;;
  esac
  pass=0
  start=$(date +%s.%N)
  for seed in $(seq 1 "$seeds"); do
    if TMPDIR=$tmp "$build/kvchaos" --quiet $mode --seed "$seed" -- "${server[@]}" >"$tmp/out" 2>&1; then
      pass=$((pass + 1))
    else
      echo "$which seed $seed:"
      cat "$tmp/out"
    fi
  done
  end=$(date +%s.%N)
  awk -v w="$which" -v p="$pass" -v n="$seeds" -v a="$start" -v b="$end" \
    'BEGIN { printf "%s: %d of %d seeds pass, %.1f s\n", w, p, n, b - a }'
  [ "$pass" -eq "$seeds" ] || failed=1
done
exit $failed
