#!/usr/bin/env bash
# The judge's overhead over the speed floor of the line protocol: judge and
# minjudge drive the same null server with the same 300,000 S requests, run
# alternately in one go, and the ratio of their median times is printed.
# Then the judge against kvserver, plain and durable, on the same workload.
# Usage: bench/judge/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
n=300000
keys=1000
floor="$repo/../shared/floor"
judge="$build/judge"
kvserver="$build/kvserver"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/minjudge" "$floor/minjudge.c"
cc -O2 -o "$work/nullserver" "$floor/nullserver.c"

# The requests that minjudge sends: key seq % 1000 and value seq, each as 32
# hex digits.  The null server answers res 0 to all of them; kvserver answers
# res 0 to the first use of each key and res 1 after that.
awk -v n=$n -v k=$keys -v dir="$work" 'BEGIN {
    w = dir "/s.w"; nul = dir "/null.a"; kv = dir "/kv.a"
    print "0" > w
    for (i = 0; i < n; i++) {
        printf "S %032x %032x\n", i % k, i > w
        print "0 0" > nul
        print (i < k ? "0 0" : "1 0") > kv
    }
    close(w); close(nul); close(kv)
    # The durable run: the same requests with mode 1.
    print "1" > (dir "/d.w")
    while ((getline line < w) > 0) if (line != "0") print line > (dir "/d.w")
}'

# Microseconds from a "Done in N us" line; the whole output on a failure.
done_us() {
    local out
    out=$("$@")
    local us
    us=$(printf '%s\n' "$out" | sed -n 's/^Done in \([0-9]*\) us$/\1/p')
    if [ -z "$us" ]; then
        printf 'run failed: %s\n%s\n' "$*" "$out" >&2
        exit 1
    fi
    echo "$us"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: > "$work/floor.t"
: > "$work/judge.t"
for _ in $(seq "$rounds"); do
    KEYS=$keys done_us "$work/minjudge" $n "$work/nullserver" >> "$work/floor.t"
    done_us "$judge" "$work/s.w" "$work/null.a" "$work/nullserver" >> "$work/judge.t"
done
floor_us=$(median < "$work/floor.t")
judge_us=$(median < "$work/judge.t")

: > "$work/plain.t"
: > "$work/durable.t"
for _ in $(seq "$rounds"); do
    done_us "$judge" "$work/s.w" "$work/kv.a" "$kvserver" >> "$work/plain.t"
    rm -rf "$work/d" && mkdir "$work/d"
    (cd "$work/d" && done_us "$judge" "$work/d.w" "$work/kv.a" "$kvserver") >> "$work/durable.t"
done
plain_us=$(median < "$work/plain.t")
durable_us=$(median < "$work/durable.t")

awk -v n=$n -v r=$rounds -v f=$floor_us -v j=$judge_us -v p=$plain_us -v d=$durable_us 'BEGIN {
    printf "%d S requests, median of %d alternating rounds\n", n, r
    printf "  minjudge + nullserver   %8d us  %6.3f us/op\n", f, f / n
    printf "  judge    + nullserver   %8d us  %6.3f us/op\n", j, j / n
    printf "  judge    + kvserver     %8d us  %6.3f us/op  (plain)\n", p, p / n
    printf "  judge    + kvserver     %8d us  %6.3f us/op  (durable)\n", d, d / n
    printf "ratio judge/minjudge on nullserver: %.3f (target <= 1.10)\n", j / f
}'
