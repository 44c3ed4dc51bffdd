#!/usr/bin/env bash
# The sandbox's cost, side by side with the bare judge in one run:
#  - per start: a case of 200 requests with a restart after every request
#    (201 starts) less the same requests without restarts, over 200; bare
#    kvserver against kvserver inside kvbox, and inside bare namespaces
#    made by unshare(1), the kernel's share of the cost;
#  - us/op of every example case, through kvsuite with and without --sandbox.
# ROUNDS alternating rounds (default 5); the figures are medians.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$here/../../examples/cases" && pwd)
rounds=${ROUNDS:-5}
command -v bwrap >/dev/null || { echo "bench/sandbox: bwrap is not installed; skipped"; exit 0; }
work=$(mktemp -d /tmp/kvbench-sandbox.XXXXXX)
trap 'rm -rf "$work"' EXIT
"$build/kvgen" --ops 200 --keys 50 --restart-every 1 --durable --seed 7 -o "$work/restarts" >/dev/null
"$build/kvgen" --ops 200 --keys 50 --durable --seed 7 -o "$work/none" >/dev/null

# One judge run in a fresh directory; prints its "Done in" microseconds.
done_in() {
  local case=$1; shift
  local dir; dir=$(mktemp -d "$work/run.XXXXXX")
  # A limit far above the run's length: a busy machine gives a slower
  # figure, not none.
  (cd "$dir" && KVPROOF_TIME_LIMIT=120 "$build/judge" "$work/$case.w" "$work/$case.a" "$@") |
    sed -n 's/^Done in \([0-9]*\) us$/\1/p'
  rm -rf "$dir"
}

for r in $(seq "$rounds"); do
  for box in bare box ns; do
    case $box in
      bare) set -- "$build/kvserver" ;;
      box) set -- "$build/kvbox" -- "$build/kvserver" ;;
      # The kernel's namespaces alone (user, mount, network, PID, IPC and a
      # new /proc), without any of the sandbox's mounts: what a start costs
      # at least, however the sandbox is built.
      ns) command -v unshare >/dev/null || continue
          set -- unshare -Umnpi -f --mount-proc --kill-child -r "$build/kvserver" ;;
    esac
    echo "$box starts $(done_in restarts "$@") $(done_in none "$@")"
  done
  # The judged cases: a chaos case has no us/op to compare.
  "$build/kvsuite" --filter '0*' --json "$work/bare-$r.json" "$examples" -- "$build/kvserver" >/dev/null
  "$build/kvsuite" --filter '0*' --sandbox --json "$work/box-$r.json" "$examples" -- "$build/kvserver" >/dev/null
done > "$work/starts.txt"

python3 - "$work" "$rounds" <<'PY'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
per = {"bare": [], "box": [], "ns": []}
for line in open(work + "/starts.txt"):
    f = line.split()
    if len(f) != 4:  # a run that timed out gives no figure
        print("skipped, no figure:", line.strip())
        continue
    per[f[0]].append((int(f[2]) - int(f[3])) / 200)
b, x = statistics.median(per["bare"]), statistics.median(per["box"])
print("us per start (median of %d): bare %.0f, sandboxed %.0f, sandbox adds %.0f (%.1fx)" % (rounds, b, x, x - b, x / b))
if per["ns"]:
    n = statistics.median(per["ns"])
    print("us per start, namespaces alone (unshare): %.0f, they add %.0f" % (n, n - b))
print("%-20s %12s %12s %8s" % ("case", "bare us/op", "boxed us/op", "ratio"))
cases = {}
for kind in ("bare", "box"):
    for r in range(1, rounds + 1):
        for c in json.load(open("%s/%s-%d.json" % (work, kind, r))):
            cases.setdefault(c["name"], {"bare": [], "box": []})[kind].append(c["us_per_op"] or float("nan"))
for name, v in sorted(cases.items()):
    b, x = statistics.median(v["bare"]), statistics.median(v["box"])
    print("%-20s %12.2f %12.2f %7.2fx" % (name, b, x, x / b))
PY
