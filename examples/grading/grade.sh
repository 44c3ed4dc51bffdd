#!/usr/bin/env bash
# Grades a class on several machines with GNU parallel: shard I of N runs on
# one of the hosts, its board comes back, and the shards are merged here.
#
# Usage: grade.sh HOSTS CLASS [KVSUITE_OPTION...]
#   HOSTS   parallel's sshlogin file: one host a line ([N/]user@host, or
#           ':' for this machine); each host runs one shard at a time
#   CLASS   the class folder, at the same path on every host: servers.tsv,
#           ladder/, and the submissions that servers.tsv names
#   KVSUITE_OPTION...  passed to every shard (--points is given to the
#           merge too, when it is one of them as --points FILE)
# Environment:
#   KVPROOF_BUILD  kvproof's build folder, the same path on every host
#                  (default: the build folder beside this checkout)
#   SHARDS         the number of shards (default: the number of host lines)
#
# Writes CLASS/shards/shard-I.json (and .txt, the shard's table), then
# CLASS/board.json, board.csv, matrix.csv and board.html, and prints the
# board.  Exit status: the merge's (0 when every server passed every case,
# 1 when one did not, 2 when a case ended in an error, such as a server
# that could not be started), or 2 when a shard or the merge could not run.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '4,24p' "$0" >&2; exit 2; }
hosts=$1
class=$(cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${KVPROOF_BUILD:-$here/build}
shards=${SHARDS:-$(grep -cv '^[[:space:]]*\(#\|$\)' "$hosts")}
[ "$shards" -ge 1 ] || { echo "grade.sh: no host in $hosts" >&2; exit 2; }

# --points FILE goes to the merge as well, which ranks the board.
merge_points=()
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[$i]}" = --points ] && [ $((i + 1)) -lt ${#args[@]} ]; then
    merge_points=(--points "${args[$((i + 1))]}")
  fi
done

cd "$class"
rm -rf shards
mkdir -p shards
# Each job runs in CLASS on its host and brings its two files back (on this
# machine they are there already).  A shard's status 1 is a failed case, the
# normal state of a class; 2 with its board written is a case that ended in
# an error; 2 without one is a shard that could not run, and stops all.
quoted=""
[ $# -eq 0 ] || quoted=$(printf ' %q' "$@")
seq 1 "$shards" |
  parallel --will-cite --sshloginfile "$hosts" --jobs 1 --workdir "$class" \
    --return 'shards/shard-{}.json' --return 'shards/shard-{}.txt' --halt now,fail=1 \
    "mkdir -p shards && { $(printf '%q' "$build/kvsuite") --servers servers.tsv --shard {}/$shards" \
    "--json shards/shard-{}.json$quoted ladder > shards/shard-{}.txt; s=\$?;" \
    "[ \$s -le 1 ] || { [ \$s -eq 2 ] && [ -s shards/shard-{}.json ]; }; }" ||
  { echo "grade.sh: a shard could not run; its table is in $class/shards/" >&2; exit 2; }

status=0
"$build/kvsuite" "${merge_points[@]}" --json board.json --csv board.csv --matrix matrix.csv \
  --html board.html --merge shards/shard-*.json || status=$?
exit "$status"
