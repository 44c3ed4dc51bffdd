#!/usr/bin/env bash
# bench/kvchaos/run.sh BUILD_DIR -- what tracing costs kvchaos, and its scale run.
#
# Tracing: the same run twice, once with every server traced from its start
# to its kill (--kill-kinds syscall-any) and once with none traced
# (--kill-kinds ack, the floor), REPS pairs (default 5) alternating so that
# both share the machine's load; the medians and their ratio per server.
# Scale: the 1,000-kill run against kvserver with the default kill mix,
# median of REPS.  PIN=N runs everything on CPU N.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
reps=${REPS:-5}
pin=${PIN:-}
chaos="$build/kvchaos"
[ -x "$chaos" ] || { echo "missing $chaos: build first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

pinned() {
  if [ -n "$pin" ]; then taskset -c "$pin" "$@"; else "$@"; fi
}

# Seconds and requests of one run: "SECONDS REQUESTS".
one() {
  local out
  out=$(TMPDIR=$tmp pinned "$chaos" --quiet "$@")
  echo "$out" | sed -n 's/.*, \([0-9]*\) requests in \([0-9.]*\) s$/\2 \1/p'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-10s %14s %14s %8s\n' server "untraced us/rq" "traced us/rq" ratio
for server in kvserver kvmini; do
  case $server in
    kvserver) cmd=("$build/kvserver") ;;
    kvmini) cmd=("$build/examples/servers/kvmini") ;;
  esac
  : >"$tmp/plain"; : >"$tmp/traced"
  for rep in $(seq 1 "$reps"); do
    set -- --ops 20000 --kills 20 --pauses 0 --aim-every 0 --seed "$rep"
    one "$@" --kill-kinds ack -- "${cmd[@]}" | awk '{ print $1 * 1e6 / $2 }' >>"$tmp/plain"
    one "$@" --kill-kinds syscall-any -- "${cmd[@]}" | awk '{ print $1 * 1e6 / $2 }' >>"$tmp/traced"
  done
  p=$(median <"$tmp/plain"); t=$(median <"$tmp/traced")
  awk -v s="$server" -v p="$p" -v t="$t" 'BEGIN { printf "%-10s %14.2f %14.2f %8.2f\n", s, p, t, t / p }'
done

: >"$tmp/scale"
for rep in $(seq 1 "$reps"); do
  one --ops 100000 --kills 1000 --seed "$rep" -- "$build/kvserver" | awk '{ print $1 }' >>"$tmp/scale"
done
echo "1000 kills against kvserver (--ops 100000 --kills 1000): median $(median <"$tmp/scale") s of $reps runs"
