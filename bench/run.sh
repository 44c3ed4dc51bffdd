#!/usr/bin/env bash
# Runs every benchmark group (each bench/<group>/run.sh, given the build
# folder), then prints one table of every figure with its goal and floor,
# and draws the picture of cost against store size (bench/plot.py) into
# BUILD/bench/.  Nothing outside the repository and the build folder is read.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
out="$build/bench"
mkdir -p "$out"
export BENCH_TABLE="$out/table.txt" BENCH_OUT="$out"
: > "$BENCH_TABLE"
start=$(date +%s)
status=0
for script in "$here"/*/run.sh; do
  [ -f "$script" ] || continue
  echo "== bench/$(basename "$(dirname "$script")")"
  bash "$script" "$build" || { status=1; echo "bench/$(basename "$(dirname "$script")") failed" >&2; }
done

echo
echo "== summary: $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg), ${PIN:+pinned to CPUs $PIN, }$(( $(date +%s) - start )) s"
printf '%-60s %12s %10s  %s\n' "figure" "measured" "goal" "against"
while IFS=$'\037' read -r figure measured goal floor; do
  printf '%-60s %12s %10s  %s\n' "$figure" "$measured" "$goal" "$floor"
done < "$BENCH_TABLE"
if [ -s "$out/keys.tsv" ] && command -v python3 >/dev/null; then
  python3 "$here/plot.py" "$out/keys.tsv" "$out/keys.svg" && echo "picture: $out/keys.svg"
fi
exit $status
