#!/usr/bin/env bash
# Runs kvchaos over seeds 1..100 against each correct power-loss behaviour,
# in the mode it must pass; every run must pass.
#
#   tests/chaos/power_hundred.sh BUILD_DIR
#
# SEEDS=N runs seeds 1..N instead; JOBS=N runs N seeds at once (default 2).
set -u
build=$(cd "$1" && pwd)
servers=$build/examples/servers
seeds=${SEEDS:-100}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
# NAME|KVCHAOS OPTIONS|ENVIRONMENT|SERVER...
while IFS='|' read -r name options env server; do
  start=$(date +%s.%N)
  rm -f "$tmp"/seed-*
  # Seeds run JOBS at a time (default 2): each run waits on its server's
  # syncs more than it computes.
  # shellcheck disable=SC2016
  seq 1 "$seeds" | xargs -P "${JOBS:-2}" -I{} sh -c '
    if env TMPDIR="$1" $2 "$3/kvchaos" --quiet --ops 2000 --seed "$4" $5 -- $6 >"$1/out-$4" 2>&1; then
      : >"$1/seed-$4-pass"
    fi' sh "$tmp" "$env" "$build" {} "$options" "$server"
  pass=$(find "$tmp" -name 'seed-*-pass' | wc -l)
  for seed in $(seq 1 "$seeds"); do
    [ -e "$tmp/seed-$seed-pass" ] || { echo "$name seed $seed:"; cat "$tmp/out-$seed"; }
  done
  end=$(date +%s.%N)
  awk -v w="$name" -v p="$pass" -v n="$seeds" -v a="$start" -v b="$end" \
    'BEGIN { printf "%s: %d of %d seeds pass, %.1f s\n", w, p, n, b - a }'
  [ "$pass" -eq "$seeds" ] || failed=1
done <<LIST
kvpower-sync strict|--power-loss=strict||$servers/kvpower-sync
kvpower-sync strict, disk errors|--power-loss=strict --io-errors 3||$servers/kvpower-sync
kvpower-no-dirsync relaxed|--power-loss||$servers/kvpower-no-dirsync
kvpower-odsync strict|--power-loss=strict||$servers/kvpower-odsync
kvpower-msync strict|--power-loss=strict||$servers/kvpower-msync
kvpower-exit-on-eio, disk errors|--io-errors 3||$servers/kvpower-exit-on-eio
KVSERVER_SYNC=1 kvserver strict|--power-loss=strict|KVSERVER_SYNC=1|$build/kvserver
LIST
exit $failed
