#!/usr/bin/env bash
# The docs' test on its own fixture: it fails exactly the commands whose
# output or exit status differs from the doc, and the unprompted command,
# and passes the rest (numbers, blanks, `...`, notes, continuations, not
# run markers).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(python3 "$here/doc_commands.py" "$here/../.." "$build" tests/docs/fixture.md 2>&1) && fail "the fixture passed: $out"
got=$(grep -oE '^FAIL: tests/docs/fixture.md:[0-9]+' <<<"$out" | sed 's/^FAIL: tests\/docs\/fixture.md://' | sort -n | tr '\n' ' ')
want=$(grep -n '^    \$ echo right$\|^    \$ exit_three() \|^    build/judge examples' "$here/fixture.md" |
  cut -d: -f1 | tr '\n' ' ')
[ "$got" = "$want" ] || fail "failures on lines '$got', not '$want': $out"
grep -q "^tests/docs/fixture.md: 6 commands run, 2 marked not run" <<<"$out" || fail "counts: $out"
echo "docs' test on its fixture: all checks passed"
