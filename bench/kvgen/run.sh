#!/usr/bin/env bash
# kvgen's speed: 1,000,000 ops with the workload and the answers written,
# side by side with the time to write the same bytes with cat (the I/O floor).
# Each figure is the median of 5 runs; the goal is at most 1 s per million ops.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"
kvgen="$build/kvgen"
[ -x "$kvgen" ] || { echo "bench/kvgen: $kvgen not built" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Median wall-clock milliseconds of 5 runs of a command.
median_ms() {
  local t=()
  for _ in 1 2 3 4 5; do
    local s=$(date +%s%N)
    "$@" >/dev/null
    t+=($(( ($(date +%s%N) - s) / 1000000 )))
  done
  printf '%s\n' "${t[@]}" | sort -n | sed -n 3p
}

copy() { cat "$work/g.w" "$work/g.a" > "$work/copy"; }

printf '%-54s %8s %8s %6s\n' "kvgen 1,000,000 ops" "kvgen ms" "cat ms" "ratio"
for opts in "--dist uniform --keys 100000" \
            "--dist zipf --keys 100000" \
            "--dist latest --keys 1000000 --restarts 100 --durable" \
            "--dist hotspot --keys 100000 --check prefix"; do
  # shellcheck disable=SC2086
  gen_ms=$(median_ms "$kvgen" --ops 1000000 $opts -o "$work/g")
  cat_ms=$(median_ms copy)
  ratio=$(awk -v a="$gen_ms" -v b="$cat_ms" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')
  printf '%-54s %8s %8s %6s\n' "$opts" "$gen_ms" "$cat_ms" "$ratio"
  [ -z "${BENCH_TABLE:-}" ] || row "kvgen 1,000,000 ops ${opts%% --keys*}" "$gen_ms ms" "<= 1000 ms" "cat of the same bytes $cat_ms ms (${ratio}x)"
done
echo "bytes written by the last run: $(stat -c %s "$work/g.w" "$work/g.a" | awk '{ s += $1 } END { print s }')"
