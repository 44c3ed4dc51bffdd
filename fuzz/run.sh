#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds each and prints, per target,
# the executions, the speed and the findings.
#   bash fuzz/run.sh BUILD_DIR [SECONDS]
# The committed seed corpus is copied into a scratch folder, so the inputs
# that a run discovers never land in the repository.  A finding (a crash,
# a broken property, a leak or a time-out) is kept as
# BUILD_DIR/fuzz-findings/<target>/<kind>-<hash>: add it to
# fuzz/corpus/<target>/ once it is fixed, as its regression case.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dict_of() {
  case $1 in
    fuzz_workload|fuzz_answers|fuzz_input_chunks) echo judge_input.dict ;;
    fuzz_response) echo response.dict ;;
    *) echo data_file.dict ;;
  esac
}

status=0
printf '%-20s %14s %10s %9s\n' target executions exec/s findings
for t in fuzz_workload fuzz_answers fuzz_input_chunks fuzz_response fuzz_request_scan fuzz_replay; do
  bin=$build/obj/fuzz/$t
  if [ ! -x "$bin" ]; then
    printf '%-20s not built\n' "$t"
    status=1
    continue
  fi
  findings=$build/fuzz-findings/$t
  rm -rf "$findings"
  mkdir -p "$work/$t" "$findings"
  cp "$here/corpus/$t/"* "$work/$t/"
  log=$build/fuzz-findings/$t.log
  "$bin" -max_total_time="$seconds" -print_final_stats=1 -dict="$here/dict/$(dict_of "$t")" \
    -max_len=4096 -artifact_prefix="$findings/" "$work/$t" >"$log" 2>&1
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  found=$(find "$findings" -type f | wc -l)
  printf '%-20s %14s %10s %9s\n' "$t" "${runs:-?}" "${speed:-?}" "$found"
  if [ "$found" != 0 ] || [ -z "$runs" ]; then
    status=1
    grep -m 3 -E 'property failed|ERROR: |SUMMARY' "$log" | sed 's/^/    /'
  fi
done
exit $status
