#!/usr/bin/env bash
# Generates the example cases with kvgen and fixed seeds.
#
#   examples/generate.sh BUILD            the large cases (not committed)
#   examples/generate.sh BUILD --small    the small generated cases again
#                                         (committed; for maintainers)
#
# KV_CASES_DIR puts the files elsewhere (the tests compare them with the
# committed ones).
#
# The cases are named so that they sort into a ladder, from the worked
# example up to the performance case; examples/README.md says what each tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
kvgen="$build/kvgen"
cases="${KV_CASES_DIR:-$here/cases}"
[ -x "$kvgen" ] || { echo "generate.sh: $kvgen not built" >&2; exit 2; }

gen() { # NAME kvgen-options...
  local name=$1; shift
  "$kvgen" -o "$cases/$name" "$@"
  echo "generated examples/cases/$name.w, .a: kvgen $*"
}

# The small cases keep a clear in every hundred ops (kvgen's default mix has
# none): they test C between restarts, and their bytes stay as committed.
if [ "${2:-}" = "--small" ]; then
  mix=S=50,G=40,D=9,C=1
  gen 04-keys-1-byte   --ops 2000 --keys 93 --key-len 1-1 --value-len 1-1 --mix $mix --seed 4
  gen 05-keys-32-bytes --ops 2000 --keys 200 --key-len 32-32 --value-len 32-32 --mix $mix --seed 5
  gen 06-restart-plain --ops 2000 --keys 100 --restarts 8 --plain --mix $mix --seed 6
  gen 07-restart-durable --ops 3000 --keys 100 --restarts 10 --durable --mix $mix --seed 7
  gen 08-zipf-hot      --ops 5000 --keys 1000 --dist zipf:1.2 --restarts 3 --durable --check prefix --mix $mix --seed 8
else
  gen 09-perf-200k     --ops 200000 --keys 10000 --plain --seed 9
fi
