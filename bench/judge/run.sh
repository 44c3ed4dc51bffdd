#!/usr/bin/env bash
# bench/judge/run.sh BUILD_DIR -- the judge, its restarts and kvsuite's --jobs against their floors.
#
# - The judge's cost per request: judge and minjudge (bench/floor) drive the
#   same nullserver with the same 300,000 S requests over 1000 keys; minjudge
#   --blocking beside them shows what the judge's readiness design (reads
#   until EAGAIN, an epoll wait while an answer is due) costs by itself.
# - The cost of a restart: the judge on RESTARTS rounds of (one S, one K)
#   with nullserver, against restartloop doing the same rounds with the
#   least work a restart needs (two pipes, fork, exec, one request and its
#   answer, kill of the process group, reap).  restartloop --sweep adds one
#   read of the kernel's list of children per round, the least sweep for
#   escaped descendants; when perf is there, the share of the judge's run
#   spent in its own sweep (kill_descendants) is shown too.
# - kvsuite --jobs N against --jobs 1 on the same folder of small cases.
# Each figure is the median of REPS alternating rounds (default 5).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
# shellcheck source=../lib.sh
source "$here/../lib.sh"
reps=${REPS:-5}
restarts=${RESTARTS:-250}
judge="$build/judge"
floor="$build/obj/bench/floor"
for f in "$judge" "$floor/minjudge" "$floor/nullserver" "$floor/restartloop"; do
  [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# --- per request: the requests minjudge sends (key i % 1000, value i), which
# nullserver answers with res 0
awk -v n=300000 -v k=1000 'BEGIN {
    print "0" > "s.w"
    for (i = 0; i < n; i++) { printf "S %032x %032x\n", i % k, i > "s.w"; print "0 0" > "null.a" }
  }'
mj=() mb=() jd=()
for ((i = 0; i < reps; i++)); do
  mj+=("$(done_us_of "$(KEYS=1000 pinned "$floor/minjudge" 300000 "$floor/nullserver")")")
  mb+=("$(done_us_of "$(KEYS=1000 pinned "$floor/minjudge" --blocking 300000 "$floor/nullserver")")")
  jd+=("$(done_us_of "$(pinned "$judge" s.w null.a "$floor/nullserver")")")
done
M=$(median "${mj[@]}") B=$(median "${mb[@]}") J=$(median "${jd[@]}")
op() { awk -v t="$1" 'BEGIN { printf "%.3f", t / 300000 }'; }
row "judge / minjudge, nullserver, 300,000 S" "$(ratio "$J" "$M")x" "<= 1.10x" "$(op "$J") vs $(op "$M") us/op"
row "minjudge / minjudge --blocking (the readiness design)" "$(ratio "$M" "$B")x" "" \
  "$(op "$M") vs $(op "$B") us/op: reads to EAGAIN and an epoll wait, against one blocking read"

# --- restarts
awk -v r="$restarts" 'BEGIN {
    print "0" > "r.w"
    for (i = 0; i < r; i++) { printf "S %032x %032x\nK\n", i, i > "r.w"; print "0 0" > "r.a" }
  }'
jr=() fl=() sw=()
for ((i = 0; i < reps; i++)); do
  jr+=("$(done_us_of "$(pinned "$judge" r.w r.a "$floor/nullserver")")")
  fl+=("$(done_us_of "$(pinned "$floor/restartloop" "$restarts" "$floor/nullserver")")")
  sw+=("$(done_us_of "$(pinned "$floor/restartloop" --sweep "$restarts" "$floor/nullserver")")")
done
JR=$(median "${jr[@]}") FL=$(median "${fl[@]}") SW=$(median "${sw[@]}")
per() { awk -v t="$1" -v r="$restarts" 'BEGIN { printf "%.0f", t / r }'; }
row "judge restart / restart floor" "$(ratio "$JR" "$FL")x" "<= 1.3x" \
  "$(per "$JR") vs $(per "$FL") us per restart ($restarts restarts)"
row "judge restart / restart floor with one sweep read" "$(ratio "$JR" "$SW")x" "" \
  "the least sweep is $(awk -v s="$SW" -v f="$FL" 'BEGIN { printf "%.0f%%", 100 * (s - f) / s }') of that floor"
# The judge's sweep reads /proc (its list of children, then each child's
# stat file); those reads are the kernel's seq_read_iter.
if command -v perf >/dev/null && perf record -q -o perf.probe -- true >/dev/null 2>&1; then
  perf record -F 10000 -q -g -o perf.data -- "$judge" r.w r.a "$floor/nullserver" >/dev/null 2>&1 || true
  share=$(perf report -i perf.data --comm judge --percentage relative --children --sort sym \
            -g none --stdio 2>/dev/null | awk '$NF == "seq_read_iter" && !s { s = $1 } END { print s }' || true)
  row "judge's /proc reads (its sweep), share of its CPU" "${share:-n/a}" "" \
    "perf record -g of one run of $restarts restarts"
fi

# --- kvsuite --jobs N against --jobs 1: small cases, rate of cases per second
kvsuite="$build/kvsuite" kvgen="$build/kvgen"
if [ -x "$kvsuite" ] && [ -x "$kvgen" ]; then
  mkdir cases
  for i in $(seq 1 24); do
    "$kvgen" --ops 2000 --keys 200 --seed "$i" -o "cases/c$i" >/dev/null
  done
  jobs_n=${JOBS_N:-2}
  t1=() tn=()
  for ((i = 0; i < 3; i++)); do
    s=$(date +%s%N); "$kvsuite" --jobs 1 cases -- "$build/kvserver" >/dev/null 2>&1 || true; t1+=($(( ($(date +%s%N) - s) / 1000 )))
    s=$(date +%s%N); "$kvsuite" --jobs "$jobs_n" cases -- "$build/kvserver" >/dev/null 2>&1 || true; tn+=($(( ($(date +%s%N) - s) / 1000 )))
  done
  T1=$(median "${t1[@]}") TN=$(median "${tn[@]}")
  row "kvsuite --jobs $jobs_n rate / --jobs 1 rate" "$(ratio "$T1" "$TN")x" \
    "$(awk -v n="$jobs_n" 'BEGIN { printf ">= %.1fx", 0.8 * n }')" "24 cases of 2000 ops: $((T1 / 1000)) vs $((TN / 1000)) ms"
fi
