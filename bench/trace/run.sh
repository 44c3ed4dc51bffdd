#!/usr/bin/env bash
# The flight recorder's cost: the judge against kvserver on one
# 1,000,000-request workload, with KVPROOF_TRACE unset and set, run
# alternately; medians of the judge's own us/op.  Then what kvsuite does
# with one such record (load, framing, percentiles, plot data), against the
# run's own duration.
# Usage: bench/trace/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/kvgen" --ops 1000000 --keys 1000 --plain --seed 3 -o "$work/m" >/dev/null

# us/op from the judge's Performance line; the whole output on a failure.
us_per_op() {
    local out
    out=$(cd "$work" && "$@")
    local v
    v=$(printf '%s\n' "$out" | sed -n 's/^Performance: \([0-9.]*\) us\/op$/\1/p')
    if [ -z "$v" ]; then
        printf 'run failed: %s\n%s\n' "$*" "$out" >&2
        exit 1
    fi
    echo "$v"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: > "$work/off.t"
: > "$work/on.t"
: > "$work/ratio.t"
off_run() { us_per_op env -u KVPROOF_TRACE "$build/judge" "$work/m.w" "$work/m.a" "$build/kvserver"; }
on_run() { us_per_op env KVPROOF_TRACE="$work/trace" "$build/judge" "$work/m.w" "$work/m.a" "$build/kvserver"; }
off_run >/dev/null  # warm-up: the page cache holds the workload from here on
for i in $(seq "$rounds"); do
    # Alternate which goes first; each pair's ratio is taken side by side.
    if [ $((i % 2)) -eq 1 ]; then
        a=$(off_run); b=$(on_run)
    else
        b=$(on_run); a=$(off_run)
    fi
    echo "$a" >> "$work/off.t"
    echo "$b" >> "$work/on.t"
    awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f\n", b / a }' >> "$work/ratio.t"
done
off=$(median < "$work/off.t")
on=$(median < "$work/on.t")
echo "judge + kvserver, 1,000,000 requests, $rounds rounds alternating"
echo "  trace off: median $off us/op  (all: $(tr '\n' ' ' < "$work/off.t"))"
echo "  trace on:  median $on us/op  (all: $(tr '\n' ' ' < "$work/on.t"))"
awk -v a="$on" -v b="$off" 'BEGIN { printf "  ratio of the medians, on / off: %.3fx\n", a / b }'
echo "  median of the paired ratios, on / off: $(median < "$work/ratio.t")x"
echo "  trace file: $(stat -c %s "$work/trace") bytes"
echo "kvsuite's work on that record (bench/trace/trace_stats):"
echo "  $("$build/obj/bench/trace/trace_stats" "$work/trace")"
