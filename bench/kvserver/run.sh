#!/usr/bin/env bash
# bench/kvserver/run.sh BUILD_DIR -- kvserver against the speed floor, side by side in one run.
#
# Each speed figure is the median of REPS runs (default 5), and each memory
# or replay figure the least of them, the runs of all servers interleaved
# so that they share the machine's load.  Prints a table of
# ratios and the absolute figures behind them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(cd "${1:-build}" && pwd)
floor=$(cd "$repo/../shared/floor" && pwd)
reps=${REPS:-5}
# PIN=4,5 runs every measured pair on those two CPUs: unpinned, the
# scheduler's placement of the two processes makes the floor itself jump
# between two speeds from one run to the next.
pin=${PIN:-}
server="$build/kvserver"
kvbench="$build/obj/bench/kvserver/kvbench"
for f in "$server" "$kvbench"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cc -O2 -o "$tmp/minjudge" "$floor/minjudge.c"
cc -O2 -o "$tmp/flushserver" "$floor/flushserver.c"

# Runs a measured command, on the PIN CPUs when PIN is set.
pinned() {
  if [ -n "$pin" ]; then taskset -c "$pin" "$@"; else "$@"; fi
}

# us/op of one minjudge run: N requests, KEYS distinct keys (empty: all
# distinct), server command after; each run in a fresh working directory.
us_per_op() {
  local n=$1 keys=$2; shift 2
  local dir; dir=$(mktemp -d "$tmp/run.XXXXXX")
  local out
  if [ -n "$keys" ]; then
    out=$(cd "$dir" && KEYS=$keys pinned "$tmp/minjudge" "$n" "$@")
  else
    out=$(cd "$dir" && unset KEYS && pinned "$tmp/minjudge" "$n" "$@")
  fi
  rm -rf "$dir"
  echo "$out" | sed -n 's/^Performance: \([0-9.]*\) us\/op$/\1/p'
}

min() { printf '%s\n' "$@" | sort -g | head -n 1; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# --- request speed: 1000-key working set and 1,000,000 distinct keys
declare -A best
for set in 1000 distinct; do
  if [ "$set" = 1000 ]; then n=300000 keys=1000; else n=1000000 keys=; fi
  floor_runs=() plain_runs=() durable_runs=()
  for ((i = 0; i < reps; i++)); do
    floor_runs+=("$(us_per_op $n "$keys" "$tmp/flushserver")")
    plain_runs+=("$(us_per_op $n "$keys" "$server" 0)")
    durable_runs+=("$(us_per_op $n "$keys" "$server" 1)")
  done
  best[$set.floor]=$(median "${floor_runs[@]}")
  best[$set.plain]=$(median "${plain_runs[@]}")
  best[$set.durable]=$(median "${durable_runs[@]}")
done

# --- the same 1000-key requests under the judge, which checks every answer:
# flushserver answers res 0 to all, kvserver res 1 once a key is known.
judge="$build/judge"
if [ -x "$judge" ]; then
  awk -v dir="$tmp" 'BEGIN {
      print "0" > (dir "/s.w"); print "1" > (dir "/d.w")
      for (i = 0; i < 300000; i++) {
        line = sprintf("S %032x %032x", i % 1000, i)
        print line > (dir "/s.w"); print line > (dir "/d.w")
        print "0 0" > (dir "/floor.a")
        print (i < 1000 ? "0 0" : "1 0") > (dir "/kv.a")
      }
    }'
  judged_us() {
    local dir; dir=$(mktemp -d "$tmp/run.XXXXXX")
    local out; out=$(cd "$dir" && pinned "$judge" "$@")
    rm -rf "$dir"
    echo "$out" | sed -n 's/^Performance: \([0-9.]*\) us\/op$/\1/p'
  }
  floor_runs=() plain_runs=() durable_runs=()
  for ((i = 0; i < reps; i++)); do
    floor_runs+=("$(judged_us "$tmp/s.w" "$tmp/floor.a" "$tmp/flushserver")")
    plain_runs+=("$(judged_us "$tmp/s.w" "$tmp/kv.a" "$server")")
    durable_runs+=("$(judged_us "$tmp/d.w" "$tmp/kv.a" "$server")")
  done
  best[judge.floor]=$(median "${floor_runs[@]}")
  best[judge.plain]=$(median "${plain_runs[@]}")
  best[judge.durable]=$(median "${durable_runs[@]}")
fi

# --- peak RSS with 1,000,000 keys, and replay of a 1,000,000-line data file
"$kvbench" requests 1000000 > "$tmp/requests"
mkdir "$tmp/rss" "$tmp/empty" "$tmp/sorted" "$tmp/shuffled"
: > "$tmp/empty/kv-ox.dat"
"$kvbench" data 1000000 sorted > "$tmp/sorted/kv-ox.dat"
"$kvbench" data 1000000 shuffled > "$tmp/shuffled/kv-ox.dat"
rss_runs=() empty_runs=() sorted_runs=() shuffled_runs=() replay_rss=
for ((i = 0; i < reps; i++)); do
  read -r _ kb < <("$kvbench" run "$tmp/requests" "$tmp/rss" "$server" 0)
  rss_runs+=("$kb")
  read -r us _ < <("$kvbench" run /dev/null "$tmp/empty" "$server" 1)
  empty_runs+=("$us")
  read -r us kb < <("$kvbench" run /dev/null "$tmp/sorted" "$server" 1)
  sorted_runs+=("$us"); replay_rss=$kb
  read -r us _ < <("$kvbench" run /dev/null "$tmp/shuffled" "$server" 1)
  shuffled_runs+=("$us")
done
rss_kb=$(min "${rss_runs[@]}")
empty_us=$(min "${empty_runs[@]}")
per_line() { awk -v t="$1" -v e="$empty_us" 'BEGIN { printf "%.3f", (t - e) / 1000000 }'; }
sorted_line=$(per_line "$(min "${sorted_runs[@]}")")
shuffled_line=$(per_line "$(min "${shuffled_runs[@]}")")

printf '%-44s %10s %8s\n' "figure" "measured" "target"
printf '%-44s %10s %8s\n' "plain / floor, 1000-key working set" \
  "$(ratio "${best[1000.plain]}" "${best[1000.floor]}")x" "<= 1.2x"
printf '%-44s %10s %8s\n' "durable / plain, 1000-key working set" \
  "$(ratio "${best[1000.durable]}" "${best[1000.plain]}")x" "<= 1.5x"
if [ -n "${best[judge.floor]:-}" ]; then
  printf '%-44s %10s %8s\n' "under the judge: plain / floor, 1000 keys" \
    "$(ratio "${best[judge.plain]}" "${best[judge.floor]}")x" "<= 1.2x"
  printf '%-44s %10s %8s\n' "under the judge: durable / plain, 1000 keys" \
    "$(ratio "${best[judge.durable]}" "${best[judge.plain]}")x" "<= 1.5x"
fi
printf '%-44s %10s %8s\n' "plain / floor, 1,000,000 distinct keys" \
  "$(ratio "${best[distinct.plain]}" "${best[distinct.floor]}")x" ""
printf '%-44s %10s %8s\n' "durable / plain, 1,000,000 distinct keys" \
  "$(ratio "${best[distinct.durable]}" "${best[distinct.plain]}")x" ""
printf '%-44s %10s %8s\n' "peak RSS, 1,000,000 keys (plain)" "$((rss_kb / 1024)) MB" "<= 130 MB"
printf '%-44s %10s %8s\n' "peak RSS, replay of 1,000,000 lines" "$((replay_rss / 1024)) MB" ""
printf '%-44s %10s %8s\n' "replay per line, snapshot order" "$sorted_line us" "<= 1 us"
printf '%-44s %10s %8s\n' "replay per line, shuffled log" "$shuffled_line us" ""
echo
echo "us/op (median of $reps${pin:+, on CPUs $pin}): 1000 keys: floor ${best[1000.floor]}, plain ${best[1000.plain]}, durable ${best[1000.durable]};" \
  "distinct: floor ${best[distinct.floor]}, plain ${best[distinct.plain]}, durable ${best[distinct.durable]}"
if [ -n "${best[judge.floor]:-}" ]; then
  echo "under the judge, us/op: floor ${best[judge.floor]}, plain ${best[judge.plain]}, durable ${best[judge.durable]}"
fi
