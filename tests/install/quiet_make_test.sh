#!/usr/bin/env bash
# The quiet make targets: the tree's own Makefile and .ci/quiet drive a
# scratch project of one small program, one passing and one breakable test
# and a stand-in examples/run.sh, so that every failure can be made to
# happen in seconds.  On success make, make run and make test print their
# few lines (make test ends with CTest's totals line); on failure the
# compiler's error, the failed test's output or the run's whole log shows,
# with the log's path and a failing exit status; V=1 shows everything.
#   quiet_make_test.sh SOURCE
set -euo pipefail
source=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The make that runs this test must not hand its jobserver or its
# variables to the makes below.
unset MAKEFLAGS MFLAGS MAKELEVEL V

p=$tmp/p
mkdir -p "$p/.ci" "$p/examples"
cp "$source/Makefile" "$p/"
cp "$source/.ci/quiet" "$p/.ci/"
cat >"$p/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(scratch C)
add_executable(judge judge.c)
enable_testing()
add_test(NAME Scratch.Passes COMMAND judge)
add_test(NAME Scratch.Breakable
         COMMAND sh -c "echo breakable says hello; test ! -e ${CMAKE_SOURCE_DIR}/break-test")
EOF
good='int main(void) { return 0; }'
echo "$good" >"$p/judge.c"
cat >"$p/examples/run.sh" <<'EOF'
echo "== judge examples/example.w against kvserver"
[ -e "$(dirname "$0")/../break-run" ] && { echo "Score: 0.000000"; echo "run noise"; exit 1; }
printf 'Score: 100.000000\nDone in 12 us\nPerformance: 3.00 us/op\n\nrun noise\n'
printf 'case  verdict\n01    pass\n\n1 cases: 1 pass (0.01 s)\n'
EOF

# mk TARGET...: make in the scratch project; its output in $out (stdout
# and stderr), its exit status in $rc, its line count in $lines.
mk() {
  rc=0
  out=$(cd "$p" && make JOBS=2 "$@" 2>&1) || rc=$?
  lines=$(printf '%s\n' "$out" | grep -c '')
}
expect_ok() { # WHAT LINES: success with exactly LINES lines
  [ "$rc" -eq 0 ] || fail "$1 exited with $rc: $out"
  [ "$lines" -eq "$2" ] || fail "$1 printed $lines lines, not $2: $out"
}

mk
expect_ok make 1
grep -qx "make: built judge in build/ (1 linked now; log in build/logs/make.log)" <<<"$out" ||
  fail "make's line: $out"
grep -q "Built target judge" "$p/build/logs/make.log" || fail "make.log lacks the build"
mk
grep -q "(all up to date;" <<<"$out" || fail "make again: $out"

mk run
expect_ok "make run" 6
want="Score: 100.000000
Done in 12 us
Performance: 3.00 us/op
kvsuite examples/cases: 1 cases: 1 pass (0.01 s)
make: full log in build/logs/run.log"
[ "$(tail -n 5 <<<"$out")" = "$want" ] || fail "make run: $out"
grep -q "run noise" "$p/build/logs/run.log" || fail "run.log lacks the run"

mk test
expect_ok "make test" 3
[ "$(tail -n 1 <<<"$out")" = "100% tests passed, 0 tests failed out of 2" ] ||
  fail "make test does not end with the totals: $out"
grep -q "^make: full log in build/logs/test.log; Total Test time" <<<"$out" || fail "no log line: $out"
grep -q "Scratch.Breakable .* Passed" "$p/build/logs/test.log" || fail "test.log lacks the tests"

# V=1: every line as it is written.
mk V=1 test
grep -q "Start 1: Scratch.Passes" <<<"$out" || fail "V=1 make test hides CTest's lines: $out"
mk V=1
grep -q "Built target judge" <<<"$out" || fail "V=1 make hides the build: $out"

# A failed test: its output and CTest's list, none of the passing lines.
touch "$p/break-test"
mk test
[ "$rc" -ne 0 ] || fail "make test passed with a failing test: $out"
grep -q "breakable says hello" <<<"$out" || fail "no failed test's output: $out"
grep -q "The following tests FAILED" <<<"$out" || fail "no FAILED list: $out"
grep -q "tests passed, 1 tests failed out of 2" <<<"$out" || fail "no totals: $out"
! grep -q "Passed" <<<"$out" || fail "passing tests shown: $out"
grep -q "make: full log in build/logs/test.log" <<<"$out" || fail "no log path: $out"
rm "$p/break-test"

# A failed run: its whole log.
touch "$p/break-run"
mk run
[ "$rc" -ne 0 ] || fail "make run passed with a failing run: $out"
grep -q "run noise" <<<"$out" || fail "the failed run's log is not shown: $out"
grep -q "make: full log in build/logs/run.log" <<<"$out" || fail "no log path: $out"
rm "$p/break-run"

# A compile error: the compiler's message, not the progress lines.
echo 'int main(void) { return undeclared_name; }' >"$p/judge.c"
mk
[ "$rc" -ne 0 ] || fail "make passed with a compile error: $out"
grep -q "undeclared_name" <<<"$out" || fail "no compiler error: $out"
! grep -q "Building C object" <<<"$out" || fail "progress lines shown: $out"
grep -q "make: full log in build/logs/make.log" <<<"$out" || fail "no log path: $out"
grep -q "Building C object" "$p/build/logs/make.log" || fail "make.log lacks the progress"
# make test stops there too, before any test.
mk test
[ "$rc" -ne 0 ] || fail "make test passed with a compile error: $out"
echo "$good" >"$p/judge.c"
mk
expect_ok "make after the fix" 1
echo "quiet make: all checks passed"
