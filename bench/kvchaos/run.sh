#!/usr/bin/env bash
# bench/kvchaos/run.sh BUILD_DIR -- what tracing and power loss cost kvchaos,
# and its scale run.  Every figure is a ratio of the medians of REPS
# (default 5) alternating pairs of runs, so that both sides share the
# machine's load.  PIN=N runs everything on CPU N.
#
# - default options, traced (the default) against --no-trace, on kvserver;
# - every server traced from its arming (--kill-kinds syscall-any) against
#   none traced (--kill-kinds ack), kvserver and kvmini, --ops 20000;
# - --power-loss with no kill (--kills 0) on a server that writes without
#   syncing (kvpower-nosync), against the same run without it;
# - the same on SQLite with synchronous=FULL (kvsqlite full), when built;
# - the 1,000-kill run against kvserver with the default kill mix.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib.sh
. "$here/../lib.sh"
build=$(cd "${1:-build}" && pwd)
reps=${REPS:-5}
chaos="$build/kvchaos"
servers="$build/examples/servers"
[ -x "$chaos" ] || { echo "missing $chaos: build first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Microseconds per request of one run: "US REQUESTS SECONDS".
one() {
  local out
  out=$(TMPDIR=$tmp pinned "$chaos" --quiet "$@") || run_failed "$out"
  echo "$out" | sed -n 's/.*, \([0-9]*\) requests in \([0-9.]*\) s$/\2 \1/p' |
    awk '{ printf "%.3f %d %s\n", $1 * 1e6 / $2, $2, $1 }'
}

# pair NAME GOAL "FLOOR OPTIONS" "MEASURED OPTIONS" SERVER...: REPS
# alternating runs of each, and a row with the ratio of their medians.
pair() {
  local name=$1 goal=$2 floor_opts=$3 measured_opts=$4
  shift 4
  local f=() m=() rep
  for rep in $(seq 1 "$reps"); do
    # shellcheck disable=SC2086
    f+=("$(one $floor_opts --seed "$rep" -- "$@" | cut -d' ' -f1)")
    # shellcheck disable=SC2086
    m+=("$(one $measured_opts --seed "$rep" -- "$@" | cut -d' ' -f1)")
  done
  local fm mm
  fm=$(median "${f[@]}")
  mm=$(median "${m[@]}")
  row "$name" "$(ratio "$mm" "$fm")x" "$goal" "$mm us/request against $fm ($floor_opts)"
}

pair "kvchaos traced / --no-trace, default options, kvserver" "<= 2.00x" \
  "--no-trace" "" "$build/kvserver"
pair "kvchaos every kill traced / none, kvserver, 20000 ops" "" \
  "--ops 20000 --kills 20 --pauses 0 --aim-every 0 --kill-kinds ack" \
  "--ops 20000 --kills 20 --pauses 0 --aim-every 0 --kill-kinds syscall-any" "$build/kvserver"
pair "kvchaos every kill traced / none, kvmini, 20000 ops" "" \
  "--ops 20000 --kills 20 --pauses 0 --aim-every 0 --kill-kinds ack" \
  "--ops 20000 --kills 20 --pauses 0 --aim-every 0 --kill-kinds syscall-any" "$servers/kvmini"
pair "kvchaos --power-loss / without, --kills 0, never-syncing server" "<= 1.30x" \
  "--ops 50000 --kills 0 --aim-every 0 --pauses 0" "--ops 50000 --kills 0 --aim-every 0 --pauses 0 --power-loss" \
  "$servers/kvpower-nosync"
if [ -x "$servers/kvsqlite" ]; then
  pair "kvchaos --power-loss / without, --kills 0, SQLite synchronous=FULL" "<= 2.00x" \
    "--ops 5000 --kills 0 --aim-every 0 --pauses 0" "--ops 5000 --kills 0 --aim-every 0 --pauses 0 --power-loss" \
    "$servers/kvsqlite" full
  pair "kvchaos --power-loss / without, 20 kills, SQLite synchronous=FULL" "" \
    "--ops 5000" "--ops 5000 --power-loss" "$servers/kvsqlite" full
else
  echo "kvsqlite is not built (libsqlite3-dev was not found): its rows are left out"
fi

scale=()
for rep in $(seq 1 "$reps"); do
  scale+=("$(one --ops 100000 --kills 1000 --seed "$rep" -- "$build/kvserver" | cut -d' ' -f3)")
done
row "kvchaos 1000 kills against kvserver (--ops 100000)" "$(median "${scale[@]}") s" "" \
  "median of $reps runs"
