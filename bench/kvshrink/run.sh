#!/usr/bin/env bash
# kvshrink against each broken example server (kvbroken's behaviours and the
# kvfault-* servers that write their responses wrongly), from a 20,000-op durable case
# with 5 restart points: the requests and restart points left, the runs of
# the judge it made, and its time, side by side with the floor of one judge
# run of the whole case against kvserver.  Times are medians of 3 runs that
# alternate with the floor's.  The goal: at most 6 requests and 1 restart
# point, in under 10 s.
#
#   bench/kvshrink/run.sh [BUILD] [JOBS]     (JOBS: kvshrink --jobs, default 4)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
jobs=${2:-4}
for p in kvgen kvshrink judge kvserver examples/servers/kvbroken examples/servers/kvfault-nopad; do
  [ -x "$build/$p" ] || { echo "bench/kvshrink: $build/$p not built" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/kvgen" --ops 20000 --keys 100 --restarts 5 --durable --seed 1 -o "$work/start"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }

floor_once() {
  local d s
  d=$(mktemp -d "$work/floor.XXXXXX")
  s=$(now_ms)
  (cd "$d" && "$build/judge" "$work/start.w" "$work/start.a" "$build/kvserver" >/dev/null)
  echo $(( $(now_ms) - s ))
  rm -rf "$d"
}

printf '%-22s %5s %5s %6s %9s %9s %7s  %s\n' "server" "ops" "K" "runs" "shrink ms" "floor ms" "ratio" "final failure"
while read -r label extra; do
  [ -n "$label" ] || continue
  # shellcheck disable=SC2206
  case $label in
    kvfault-*) server=($build/examples/servers/$label) ;;
    *) server=($build/examples/servers/kvbroken $label $extra) ;;
  esac
  shrink_t=() floor_t=()
  for _ in 1 2 3; do
    floor_t+=($(floor_once))
    s=$(now_ms)
    "$build/kvshrink" --quiet --jobs "$jobs" "$work/start" -o "$work/out" -- "${server[@]}" \
      > "$work/summary" || true
    shrink_t+=($(( $(now_ms) - s )))
  done
  ops=$(tail -n +2 "$work/out.w" | grep -vc '^K$' || true)
  ks=$(grep -c '^K$' "$work/out.w" || true)
  runs=$(sed -n 's/^  runs: \([0-9]*\) .*/\1/p' "$work/summary")
  final=$(sed -n 's/^    final:    //p' "$work/summary")
  [ -n "$final" ] || final=$(sed -n 2,3p "$work/summary" | tr '\n' ' ')
  sm=$(median "${shrink_t[@]}")
  fm=$(median "${floor_t[@]}")
  ratio=$(awk -v a="$sm" -v b="$fm" 'BEGIN { printf "%.0f", (b > 0 ? a / b : 0) }')
  printf '%-22s %5s %5s %6s %9s %9s %7s  %s\n' "$label $extra" "$ops" "$ks" "$runs" "$sm" "$fm" "$ratio" "$final"
done <<'LIST'
not-durable
log-every-100
seq-from-zero
forget-delete
flip-res 3
flip-value 4
crash-at 3
no-flush
kvfault-nopad
kvfault-seq7
kvfault-crlf
kvfault-debugprint
kvfault-decseq
LIST
