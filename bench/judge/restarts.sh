#!/usr/bin/env bash
# What a restart costs the judge: kvserver (plain) answers N stores of fresh
# keys, once with a K line after every store (N launches) and once without
# (one launch); the cost per restart is the difference of the two medians
# over N - 1.  Runs alternate, ROUNDS of each.  With OTHER_JUDGE, that judge
# is measured in the same rounds, side by side, for a ratio.
# Usage: bench/judge/restarts.sh BUILD_DIR [ROUNDS] [OTHER_JUDGE]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
other=${3:-}
n=1000
judges=("$build/judge")
[ -n "$other" ] && judges+=("$other")
kvserver="$build/kvserver"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n=$n -v dir="$work" 'BEGIN {
    print "0" > (dir "/k.w"); print "0" > (dir "/p.w")
    for (i = 0; i < n; i++) {
        if (i > 0) print "K" > (dir "/k.w")
        print "S k" i " v" > (dir "/k.w"); print "S k" i " v" > (dir "/p.w")
        print "0 0" > (dir "/a")
    }
}'

# Microseconds from a "Done in N us" line; the whole output on a failure.
run_us() {
    local out
    out=$(cd "$work" && KVPROOF_TIME_LIMIT=120 "$1" "$2" a "$kvserver")
    case "$out" in *"Done in "*) sed -n 's/^Done in \([0-9]*\) us$/\1/p' <<<"$out" ;;
                   *) echo "judge failed: $out" >&2; exit 1 ;; esac
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A times
for ((r = 0; r < rounds; r++)); do
    for j in "${!judges[@]}"; do
        for w in k p; do times[$j$w]+="$(run_us "${judges[$j]}" "$work/$w.w") "; done
    done
done
for j in "${!judges[@]}"; do
    k=$(tr ' ' '\n' <<<"${times[${j}k]}" | grep . | median)
    p=$(tr ' ' '\n' <<<"${times[${j}p]}" | grep . | median)
    per=$(awk -v k=$k -v p=$p -v n=$n 'BEGIN { printf "%.1f", (k - p) / (n - 1) }')
    echo "${judges[$j]}: $n launches ${k} us, one launch ${p} us, per restart ${per} us"
done
