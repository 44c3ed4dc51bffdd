#!/usr/bin/env bash
# bench/kvserver/run.sh BUILD_DIR -- kvserver against its floors, side by side in one run.
#
# Floors (bench/floor): flushserver 0 answers each request line at once with
# one write and no work; flushserver 1 also appends the line to a file with
# one write first, the least a logging server does.  kvserver 0 and 1 are
# compared with them as pairs: the goal is that durable / plain of kvserver
# stays within 1.10 times durable / plain of the floor, and kvserver 1 alone
# within 1.10 times flushserver 1.  syncserver is the floor of sync mode
# (KVSERVER_SYNC=1): a write and an fdatasync per line ("line"), or one
# fdatasync per read ("read").  startloop times starts of kvserver against
# noop, a C program that does nothing.  Every speed figure is
# the median of REPS alternating rounds (default 5), each run in a fresh
# working directory; replay and snapshot figures are medians too.
# Also writes BENCH_OUT/keys.tsv (series, keys, us/op) for bench/plot.py.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"
reps=${REPS:-5}
sweep_reps=${SWEEP_REPS:-3}
out=${BENCH_OUT:-$build/bench}
mkdir -p "$out"
server="$build/kvserver"
judge="$build/judge"
floor="$build/obj/bench/floor"
kvbench="$build/obj/bench/kvserver/kvbench"
for f in "$server" "$judge" "$kvbench" "$floor/minjudge" "$floor/flushserver" \
  "$floor/syncserver" "$floor/startloop" "$floor/noop"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# us/op of one run of the lightest driver, minjudge --blocking: N requests
# over KEYS keys ("" for all distinct).  The servers are measured under it
# so that their own costs show: under a driver with the judge's readiness
# pattern (the judge, or minjudge without --blocking) a plain server waits
# for the driver.
mj() {
  local n=$1 keys=$2; shift 2
  local dir; dir=$(mktemp -d "$tmp/run.XXXXXX")
  local o
  if [ -n "$keys" ]; then
    o=$(cd "$dir" && KEYS=$keys pinned "$floor/minjudge" --blocking "$n" "$@")
  else
    o=$(cd "$dir" && unset KEYS && pinned "$floor/minjudge" --blocking "$n" "$@")
  fi
  rm -rf "$dir"
  us_per_op_of "$o"
}

# us/op of one judge run: WORKLOAD ANSWERS SERVER.
jd() {
  local dir; dir=$(mktemp -d "$tmp/run.XXXXXX")
  local o; o=$(cd "$dir" && pinned "$judge" "$@")
  rm -rf "$dir"
  us_per_op_of "$o"
}

# The pair figure: (durable / plain) / (floor durable / floor plain).
pair() { awk -v kd="$1" -v kp="$2" -v fd="$3" -v fp="$4" 'BEGIN { printf "%.2f", (kd / kp) / (fd / fp) }'; }

# --- 300,000 S requests over 1000 keys, under the judge (which checks every
# answer: the floor answers res 0 to all, kvserver res 1 once a key is known)
awk -v dir="$tmp" 'BEGIN {
    print "0" > (dir "/s.w"); print "1" > (dir "/d.w")
    for (i = 0; i < 300000; i++) {
      line = sprintf("S %032x %032x", i % 1000, i)
      print line > (dir "/s.w"); print line > (dir "/d.w")
      print "0 0" > (dir "/floor.a")
      print (i < 1000 ? "0 0" : "1 0") > (dir "/kv.a")
    }
  }'
fp=() fd=() kp=() kd=()
for ((i = 0; i < reps; i++)); do
  fp+=("$(jd "$tmp/s.w" "$tmp/floor.a" "$floor/flushserver")")
  kp+=("$(jd "$tmp/s.w" "$tmp/kv.a" "$server")")
  fd+=("$(jd "$tmp/d.w" "$tmp/floor.a" "$floor/flushserver")")
  kd+=("$(jd "$tmp/d.w" "$tmp/kv.a" "$server")")
done
FP=$(median "${fp[@]}") FD=$(median "${fd[@]}") KP=$(median "${kp[@]}") KD=$(median "${kd[@]}")
row "judge, 1000 keys: kv durable/plain / floor's" "$(pair "$KD" "$KP" "$FD" "$FP")x" "<= 1.10x" \
  "kv $KD/$KP, floor $FD/$FP us/op ($(ratio "$KD" "$KP")x vs $(ratio "$FD" "$FP")x)"
row "judge, 1000 keys: kv plain / floor plain" "$(ratio "$KP" "$FP")x" "" "$KP vs $FP us/op"
row "judge, 1000 keys: kv durable / floor durable" "$(ratio "$KD" "$FD")x" "<= 1.10x" "$KD vs $FD us/op"

# --- the same requests under minjudge --blocking, which does not check
fp=() fd=() kp=() kd=()
for ((i = 0; i < reps; i++)); do
  fp+=("$(mj 300000 1000 "$floor/flushserver" 0)")
  kp+=("$(mj 300000 1000 "$server" 0)")
  fd+=("$(mj 300000 1000 "$floor/flushserver" 1)")
  kd+=("$(mj 300000 1000 "$server" 1)")
done
FP=$(median "${fp[@]}") FD=$(median "${fd[@]}") KP=$(median "${kp[@]}") KD=$(median "${kd[@]}")
row "minjudge --blocking, 1000 keys: kv durable/plain / floor's" "$(pair "$KD" "$KP" "$FD" "$FP")x" "<= 1.10x" \
  "kv $KD/$KP, floor $FD/$FP us/op ($(ratio "$KD" "$KP")x vs $(ratio "$FD" "$FP")x)"
row "minjudge --blocking, 1000 keys: kv plain / floor plain" "$(ratio "$KP" "$FP")x" "" "$KP vs $FP us/op"
row "minjudge --blocking, 1000 keys: kv durable / floor durable" "$(ratio "$KD" "$FD")x" "<= 1.10x" \
  "$KD vs $FD us/op"

# --- sync mode: SYNC_N S requests over 1000 keys under minjudge --blocking,
# against the floors that sync each line, or each read's lines, and against
# kvserver 1 without syncs
sync_n=${SYNC_N:-3000}
sl=() sr=() ks=() kd=()
for ((i = 0; i < reps; i++)); do
  sl+=("$(mj "$sync_n" 1000 "$floor/syncserver" line)")
  sr+=("$(mj "$sync_n" 1000 "$floor/syncserver" read)")
  ks+=("$(mj "$sync_n" 1000 env KVSERVER_SYNC=1 "$server" 1)")
  kd+=("$(mj "$sync_n" 1000 "$server" 1)")
done
SL=$(median "${sl[@]}") SR=$(median "${sr[@]}") KS=$(median "${ks[@]}") KD=$(median "${kd[@]}")
row "sync mode, 1000 keys: kv KVSERVER_SYNC=1 / write+fdatasync per line" "$(ratio "$KS" "$SL")x" "" \
  "$KS vs $SL us/op: the requests of one read share a sync"
row "sync mode, 1000 keys: kv KVSERVER_SYNC=1 / one fdatasync per read" "$(ratio "$KS" "$SR")x" "" \
  "$KS vs $SR us/op"
row "sync mode, 1000 keys: kv KVSERVER_SYNC=1 / kv durable" "$(ratio "$KS" "$KD")x" "" \
  "$KS vs $KD us/op: the price of outliving a power cut"

# --- kvserver's own start, up to its exit on empty input, against a C
# program that does nothing: START_N starts a round
start_n=${START_N:-1000}
per_start() {
  local v; v=$(sed -n 's/^Per start: \([0-9.]*\) us$/\1/p' <<< "$1")
  [ -n "$v" ] || run_failed "$1"
  echo "$v"
}
sn=() sk=()
for ((i = 0; i < reps; i++)); do
  sn+=("$(per_start "$(pinned "$floor/startloop" "$start_n" "$floor/noop")")")
  sk+=("$(per_start "$(pinned "$floor/startloop" "$start_n" "$server" 0)")")
done
SN=$(median "${sn[@]}") SK=$(median "${sk[@]}")
row "kvserver start / a C program's that does nothing" "$(ratio "$SK" "$SN")x" "<= 1.20x" \
  "$SK vs $SN us per start (fork, exec, exit, reap)"

# --- the design's costs: 1,000,000 distinct keys, each snapshot rewriting the store
fp=() fd=() kp=() kd=()
for ((i = 0; i < sweep_reps; i++)); do
  fp+=("$(mj 1000000 "" "$floor/flushserver" 0)")
  kp+=("$(mj 1000000 "" "$server" 0)")
  fd+=("$(mj 1000000 "" "$floor/flushserver" 1)")
  kd+=("$(mj 1000000 "" "$server" 1)")
done
FP=$(median "${fp[@]}") FD=$(median "${fd[@]}") KP=$(median "${kp[@]}") KD=$(median "${kd[@]}")
row "1,000,000 distinct keys: kv durable / plain" "$(ratio "$KD" "$KP")x" "" \
  "kv $KD/$KP us/op; floor $FD/$FP ($(ratio "$FD" "$FP")x): snapshots rewrite the store"

# --- us/op against the number of keys in the store, for the picture: KEYS
# distinct keys, max(200000, 2 * KEYS) requests, so that the store holds
# all of them for at least half of the run
printf 'series\tkeys\tus_per_op\n' > "$out/keys.tsv"
for keys in 1000 10000 100000 1000000; do
  n=$(( 2 * keys > 200000 ? 2 * keys : 200000 ))
  fp=() fd=() kp=() kd=()
  for ((i = 0; i < sweep_reps; i++)); do
    fp+=("$(mj $n $keys "$floor/flushserver" 0)")
    kp+=("$(mj $n $keys "$server" 0)")
    fd+=("$(mj $n $keys "$floor/flushserver" 1)")
    kd+=("$(mj $n $keys "$server" 1)")
  done
  printf 'floor plain\t%s\t%s\n' $keys "$(median "${fp[@]}")" >> "$out/keys.tsv"
  printf 'floor durable\t%s\t%s\n' $keys "$(median "${fd[@]}")" >> "$out/keys.tsv"
  printf 'kvserver plain\t%s\t%s\n' $keys "$(median "${kp[@]}")" >> "$out/keys.tsv"
  printf 'kvserver durable\t%s\t%s\n' $keys "$(median "${kd[@]}")" >> "$out/keys.tsv"
done
row "keys sweep (1e3..1e6), us/op: kv durable" \
  "$(awk -F'\t' '$1 == "kvserver durable" { printf "%s%s", s, $3; s = "/" }' "$out/keys.tsv")" "" \
  "floor durable $(awk -F'\t' '$1 == "floor durable" { printf "%s%s", s, $3; s = "/" }' "$out/keys.tsv")"
row "keys sweep (1e3..1e6), us/op: kv plain" \
  "$(awk -F'\t' '$1 == "kvserver plain" { printf "%s%s", s, $3; s = "/" }' "$out/keys.tsv")" "" \
  "floor plain $(awk -F'\t' '$1 == "floor plain" { printf "%s%s", s, $3; s = "/" }' "$out/keys.tsv")"

# --- replay of a 1,000,000-line data file: start-up time less that on an
# empty file; and peak RSS of a plain server holding 1,000,000 keys
"$kvbench" requests 1000000 > "$tmp/requests"
mkdir "$tmp/rss" "$tmp/empty" "$tmp/sorted" "$tmp/shuffled"
: > "$tmp/empty/kv-ox.dat"
"$kvbench" data 1000000 sorted > "$tmp/sorted.dat"
"$kvbench" data 1000000 shuffled > "$tmp/shuffled.dat"
rss=() empty=() sorted=() shuffled=()
for ((i = 0; i < reps; i++)); do
  read -r _ kb < <("$kvbench" run "$tmp/requests" "$tmp/rss" "$server" 0)
  rss+=("$kb")
  read -r us _ < <("$kvbench" run /dev/null "$tmp/empty" "$server" 1)
  empty+=("$us")
  for kind in sorted shuffled; do
    cp "$tmp/$kind.dat" "$tmp/$kind/kv-ox.dat"
    read -r us _ < <("$kvbench" run /dev/null "$tmp/$kind" "$server" 1)
    if [ $kind = sorted ]; then sorted+=("$us"); else shuffled+=("$us"); fi
  done
done
E=$(median "${empty[@]}")
per_line() { awk -v t="$1" -v e="$E" 'BEGIN { printf "%.3f", (t - e) / 1000000 }'; }
row "replay per line, 1,000,000 ascending (snapshot)" "$(per_line "$(median "${sorted[@]}")") us" "<= 0.20 us" "start-up less ${E} us on an empty file"
row "replay per line, 1,000,000 shuffled (log)" "$(per_line "$(median "${shuffled[@]}")") us" "<= 0.35 us" "start-up less ${E} us on an empty file"
row "peak RSS, 1,000,000 keys (plain)" "$(( $(min "${rss[@]}") / 1024 )) MiB" "<= 130 MiB" "ru_maxrss, least of $reps"

# --- a snapshot of 1,000,000 keys against its parts measured alone
for kind in sorted shuffled; do
  read -r walk write snap < <("$kvbench" snapshot 1000000 $kind "$reps" "$tmp/snapshot.dat")
  row "snapshot per key, $kind store / (walk + write)" \
    "$(awk -v s="$snap" -v w="$walk" -v b="$write" 'BEGIN { printf "%.2f", s / (w + b) }')x" "<= 1.3x" \
    "$snap ns against walk $walk + write $write ns"
done
rm -f "$tmp/snapshot.dat"
