#!/usr/bin/env bash
# make deps against a fake dpkg-query, id and apt-get on PATH: it installs
# exactly the missing packages as root, installs nothing when none is
# missing, and as another user names the missing ones and still succeeds.
set -euo pipefail
deps=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
cat >"$tmp/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
# dpkg-query -W -f=FORMAT NAME: installed when NAME is not in $FAKE_MISSING.
name=${!#}
for m in $FAKE_MISSING; do
  if [ "$m" = "$name" ]; then echo "dpkg-query: no packages found matching $name" >&2; exit 1; fi
done
printf 'install ok installed'
FAKE
cat >"$tmp/bin/id" <<'FAKE'
#!/usr/bin/env bash
echo "$FAKE_UID"
FAKE
cat >"$tmp/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_LOG"
FAKE
chmod +x "$tmp/bin"/*

fail() { echo "FAIL: $*" >&2; exit 1; }
run() { # UID MISSING: runs deps, leaves its output in $out and the apt-get calls in $log
  : >"$tmp/log"
  out=$(PATH="$tmp/bin:$PATH" FAKE_UID=$1 FAKE_MISSING=$2 FAKE_LOG="$tmp/log" bash "$deps" 2>&1) ||
    fail "deps exited with $? for uid $1, missing '$2': $out"
  log=$(cat "$tmp/log")
}

run 0 ""
[ -z "$log" ] || fail "apt-get ran with nothing missing: $log"
grep -q "every package is installed" <<<"$out" || fail "no all-installed line: $out"

run 0 "bubblewrap chromium"
[ "$log" = "apt-get update
apt-get install -y --no-install-recommends bubblewrap chromium" ] || fail "root install: $log"
grep -q "missing bubblewrap, for the sandbox" <<<"$out" || fail "no reason given: $out"

run 1000 "python3"
[ -z "$log" ] || fail "apt-get ran without root: $log"
grep -q "not root.*apt-get install python3" <<<"$out" || fail "non-root message: $out"
echo "deps: all cases passed"
