#!/usr/bin/env bash
# Configures the tree in a fresh folder as a machine without GoogleTest
# would: the programs are still there to build, a notice says why the
# suites are not; BUILD_TESTING=ON insists on GoogleTest and fails without
# it, and BUILD_TESTING=OFF registers no test at all.
set -euo pipefail
source=$1 cmake=$2 ctest=${3:-ctest}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

configure() { # FOLDER ARGS...: configure output in $tmp/FOLDER.out, .err
  local dir=$1; shift
  "$cmake" -S "$source" -B "$tmp/$dir" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON "$@" \
    >"$tmp/$dir.out" 2>"$tmp/$dir.err"
}

configure plain || { cat "$tmp/plain.err"; fail "configure without GoogleTest"; }
grep -q "GoogleTest not found" "$tmp/plain.err" || fail "no notice: $(cat "$tmp/plain.err")"
targets=$("$cmake" --build "$tmp/plain" --target help)
for p in judge kvserver kvgen kvsuite; do
  grep -qx "\.\.\. $p" <<<"$targets" || fail "no target $p without GoogleTest"
done

if configure insist -DBUILD_TESTING=ON; then fail "BUILD_TESTING=ON configured without GoogleTest"; fi
grep -q "GTest" "$tmp/insist.err" || fail "BUILD_TESTING=ON failed for another reason: $(cat "$tmp/insist.err")"

configure off -DBUILD_TESTING=OFF || { cat "$tmp/off.err"; fail "configure with BUILD_TESTING=OFF"; }
listed=$(cd "$tmp/off" && "$ctest" -N 2>&1 || true)
grep -q "Total Tests: 0" <<<"$listed" || fail "BUILD_TESTING=OFF still registers tests: $listed"
echo "configure without GoogleTest: all checks passed"
