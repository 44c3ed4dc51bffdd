#!/usr/bin/env bash
# Runs kvchaos with its default options over many seeds: every run against a
# correct server must pass, and each faulty server must be caught in at
# least 19 of every 20 seeds.
#
#   tests/chaos/hundred.sh BUILD_DIR SOURCE_DIR [SERVER...]
#
# Correct SERVERs (seeds 1..100, or SEEDS=N for 1..N): kvserver,
# kvserver-plain, kvmini, kvmini-plain, kvmini.py, kvmini.py-plain,
# early-read.  Faulty SERVERs (seeds 1..20, or CATCH_SEEDS=N):
# respond-then-log, unflushed-log, log-every-100, not-durable,
# forget-delete, dirty-read, reorder-log, split-log, rewrite-in-place.
# Default: all of them.  Each line of output gives a server's count.
# KVCHAOS=PATH runs another kvchaos binary than BUILD_DIR's.
set -u
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
shift 2
servers=$build/examples/servers
kvchaos=${KVCHAOS:-$build/kvchaos}
[ $# -gt 0 ] || set -- kvserver kvserver-plain kvmini kvmini-plain kvmini.py kvmini.py-plain \
  early-read respond-then-log unflushed-log log-every-100 not-durable forget-delete \
  dirty-read reorder-log split-log rewrite-in-place
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
for which in "$@"; do
  mode=--durable
  case $which in *-plain) mode=--plain ;; esac
  faulty=1
  case ${which%-plain} in
    kvserver) server=("$build/kvserver") faulty=0 ;;
    kvmini) server=("$servers/kvmini") faulty=0 ;;
    kvmini.py) server=(python3 "$src/examples/servers/kvmini.py") faulty=0 ;;
    early-read) server=("$servers/kvrisk" early-read) faulty=0 ;;
    respond-then-log | unflushed-log) server=("$servers/kvlazy" "$which") ;;
    log-every-100 | not-durable | forget-delete) server=("$servers/kvbroken" "$which") ;;
    dirty-read | reorder-log | split-log | rewrite-in-place) server=("$servers/kvrisk" "$which") ;;
    *) echo "hundred.sh: unknown server $which" >&2; exit 2 ;;
  esac
  seeds=${SEEDS:-100}
  [ $faulty = 0 ] || seeds=${CATCH_SEEDS:-20}
  good=0
  start=$(date +%s.%N)
  for seed in $(seq 1 "$seeds"); do
    TMPDIR=$tmp "$kvchaos" --quiet $mode --seed "$seed" -- "${server[@]}" >"$tmp/out" 2>&1
    status=$?
    if [ $faulty = 0 ] && [ $status = 0 ]; then
      good=$((good + 1))
    elif [ $faulty = 1 ] && [ $status = 1 ]; then
      good=$((good + 1))
      rm -rf "$tmp"/kvchaos-*
    else
      echo "$which seed $seed:"
      cat "$tmp/out"
    fi
  done
  end=$(date +%s.%N)
  word=pass
  [ $faulty = 0 ] || word="caught"
  awk -v w="$which" -v p="$good" -v n="$seeds" -v a="$start" -v b="$end" -v x="$word" \
    'BEGIN { printf "%s: %s in %d of %d seeds, %.1f s\n", w, x, p, n, b - a }'
  if [ $faulty = 0 ]; then
    [ "$good" -eq "$seeds" ] || failed=1
  else
    [ $((good * 20)) -ge $((seeds * 19)) ] || failed=1
  fi
done
exit $failed
