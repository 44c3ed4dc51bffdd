# bench/lib.sh -- routines every benchmark group shares; sourced, not run.
#
# A group adds each figure to the summary table with `row`; bench/run.sh
# prints that table at the end.  Run alone, a group prints its rows itself.

# Runs a measured command, on the PIN CPUs when PIN is set (PIN=4,5).
pinned() {
  if [ -n "${PIN:-}" ]; then taskset -c "$PIN" "$@"; else "$@"; fi
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
min() { printf '%s\n' "$@" | sort -g | head -n 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# row FIGURE MEASURED GOAL FLOOR: one line of the summary table.  GOAL is
# the target ("<= 1.10x", or "" when the figure has none); FLOOR says what
# it was measured against, with the absolute figures.
row() {
  if [ -n "${BENCH_TABLE:-}" ]; then
    # Unit separators, not tabs: read would merge the tabs around an empty goal.
    printf '%s\037%s\037%s\037%s\n' "$1" "$2" "$3" "$4" >> "$BENCH_TABLE"
  else
    printf '%-60s %12s %10s  %s\n' "$1" "$2" "$3" "$4"
  fi
}

# A run that gives no figure ends the whole group: these are called inside
# $(...), whose exit would end only the subshell, so the group's own
# process is told instead (it exits on TERM, running its EXIT trap).
bench_pid=$$
trap 'exit 1' TERM
run_failed() {
  printf 'run failed:\n%s\n' "$1" >&2
  kill -TERM "$bench_pid"
  exit 1
}

# The value of "Performance: X us/op" in a judge's or minjudge's output.
us_per_op_of() {
  local v
  v=$(printf '%s\n' "$1" | sed -n 's/^Performance: \([0-9.]*\) us\/op$/\1/p')
  [ -n "$v" ] || run_failed "$1"
  echo "$v"
}

# The value of "Done in N us".
done_us_of() {
  local v
  v=$(printf '%s\n' "$1" | sed -n 's/^Done in \([0-9]*\) us$/\1/p')
  [ -n "$v" ] || run_failed "$1"
  echo "$v"
}
