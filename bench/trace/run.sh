#!/usr/bin/env bash
# The flight recorder's cost: the judge against kvserver on one
# 1,000,000-request workload, with KVPROOF_TRACE unset and set, run
# alternately; medians of the judge's own us/op.  Then what kvsuite does
# with one such record (load, framing, percentiles, plot data; or the
# latency alone straight from the file): timed in process, and as
# kvsuite's whole run with its analysis on and off.
# Usage: bench/trace/run.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A million requests outgrow the judge's default 4 s on a busy machine:
# this measures the recorder's cost, not whether the run fits the default.
export KVPROOF_TIME_LIMIT=120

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
# Each step timed in process, one fresh process per round; medians.  The
# latency straight from the file (what kvsuite reads of a passing case
# without --html) in a process of its own, alternating with the load.
stats="$build/obj/bench/trace/trace_stats"
: > "$work/stats.t"
: > "$work/file.t"
for i in $(seq "$rounds"); do
    if [ $((i % 2)) -eq 1 ]; then
        "$stats" "$work/trace" >> "$work/stats.t"; "$stats" --from-file "$work/trace" >> "$work/file.t"
    else
        "$stats" --from-file "$work/trace" >> "$work/file.t"; "$stats" "$work/trace" >> "$work/stats.t"
    fi
done
field() { awk -v k="$1" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' "$2" | median; }
figures() { sed 's/.*responses/responses/' "$1" | sort -u; }
echo "kvsuite's work on that record (bench/trace/trace_stats), medians of $rounds runs:"
echo "  load $(field load_ms "$work/stats.t") ms, framing and percentiles $(field latency_ms "$work/stats.t") ms," \
    "plot data (--html only) $(field plot_ms "$work/stats.t") ms"
echo "  latency straight from the file (a pass without --html): $(field file_ms "$work/file.t") ms"
if [ "$(figures "$work/stats.t")" = "$(figures "$work/file.t")" ] && [ "$(figures "$work/stats.t" | wc -l)" -eq 1 ]; then
    echo "  both give: $(figures "$work/stats.t")"
else
    echo "  the figures differ:" >&2
    figures "$work/stats.t" >&2
    figures "$work/file.t" >&2
    exit 1
fi

# kvsuite over a folder holding that one case, with the recorder's analysis
# on and off.  Both run the judge through the same wrapper, which records
# the run either way; "off" empties the record before kvsuite reads it, and
# kvsuite skips an empty record, so what differs is kvsuite's analysis: for
# this passing case without --html, the latency straight from the file.  Whole-process wall
# times, alternating, medians.
mkdir -p "$work/suite"
ln -s "$work/m.w" "$work/suite/m.w"
ln -s "$work/m.a" "$work/suite/m.a"
cat > "$work/judge-on" <<WRAP
#!/bin/sh
"$build/judge" "\$@"
WRAP
cat > "$work/judge-off" <<WRAP
#!/bin/sh
"$build/judge" "\$@"
rc=\$?
: > "\$KVPROOF_TRACE"
exit \$rc
WRAP
chmod +x "$work/judge-on" "$work/judge-off"
suite_ms() {
    local t0 t1 out
    t0=$(date +%s%N)
    out=$("$build/kvsuite" --judge "$work/judge-$1" "$work/suite" -- "$build/kvserver" 2>&1) || {
        printf 'kvsuite failed:\n%s\n' "$out" >&2
        exit 1
    }
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000000))
}
: > "$work/s_off.t"
: > "$work/s_on.t"
: > "$work/s_diff.t"
suite_ms on >/dev/null
for i in $(seq "$rounds"); do
    if [ $((i % 2)) -eq 1 ]; then
        a=$(suite_ms off); b=$(suite_ms on)
    else
        b=$(suite_ms on); a=$(suite_ms off)
    fi
    echo "$a" >> "$work/s_off.t"
    echo "$b" >> "$work/s_on.t"
    echo $((b - a)) >> "$work/s_diff.t"
done
s_off=$(median < "$work/s_off.t")
s_on=$(median < "$work/s_on.t")
s_diff=$(median < "$work/s_diff.t")
echo "kvsuite on one 1,000,000-request case, $rounds rounds alternating (ms of wall time)"
echo "  analysis off: median $s_off  (all: $(tr '\n' ' ' < "$work/s_off.t"))"
echo "  analysis on:  median $s_on  (all: $(tr '\n' ' ' < "$work/s_on.t"))"
echo "  median of the paired differences, on - off: $s_diff ms" \
    "($(awk -v d="$s_diff" -v b="$s_off" 'BEGIN { printf "%.1f%%", 100 * d / b }') of the median run without it)"
