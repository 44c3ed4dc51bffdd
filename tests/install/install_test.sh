#!/usr/bin/env bash
# The install and the .deb, checked from the outside the way a user meets
# them:
#   install_test.sh tree BUILD SOURCE VERSION   cmake --install into a temp prefix
#   install_test.sh deb  BUILD SOURCE VERSION   cpack, lintian, then dpkg-deb -x
#                                               into a temp root
# Either way every program must have its man page, compressed, each man
# page must render without a warning and name every option of its
# program's --help, the docs, the copyright file, a changelog whose latest
# entry is this version and the examples must be there, and the installed
# judge must pass the installed example from a directory of its own.  The
# .deb must pass lintian with no error and no warning.
set -euo pipefail
mode=$1 build=$(cd "$2" && pwd) source=$(cd "$3" && pwd) version=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

case $mode in
  tree)
    cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" ||
      { cat "$tmp/install.log"; fail "cmake --install"; }
    prefix=$tmp/prefix
    ;;
  deb)
    # 77: CTest's skip, on a machine without Debian's package tools.
    command -v dpkg-deb >/dev/null || { echo "SKIP: no dpkg-deb here"; exit 77; }
    (cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg") >"$tmp/cpack.log" 2>&1 ||
      { cat "$tmp/cpack.log"; fail "cpack"; }
    debs=("$tmp"/pkg/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = kvproof ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version: $(dpkg-deb -f "$deb" Version)"
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libc6 libstdc++6; do
      grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
    done
    # Every path under /usr: nothing of the build machine's tree leaks in.
    stray=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' || true)
    [ -z "$stray" ] || fail "paths outside /usr: $stray"
    # Debian's own checks.  Informational tags (hardening, pedantic) are
    # not failures; package/lintian-overrides says why each override is.
    if command -v lintian >/dev/null; then
      lint=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $lint"
      ! grep -qE '^[EW]: ' <<<"$lint" || fail "lintian: $lint"
    else
      echo "SKIP: no lintian here (make deps installs it), so the .deb is not linted"
    fi
    dpkg-deb -x "$deb" "$tmp/root"
    prefix=$tmp/root/usr
    ;;
  *) fail "mode $mode" ;;
esac

# Programs: the four at least, and a man page for each program installed.
for p in judge kvserver kvgen kvsuite; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p not installed"
done
# grep reads a whole page from a string, never from a pipe: under pipefail,
# grep -q leaving early would fail the pipe with sed's SIGPIPE.
plain_man() { # roff to plain words: \- is a hyphen, font changes vanish
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\f(..//g' -e 's/\\(em/--/g' "$1"
}
for bin in "$prefix"/bin/*; do
  p=$(basename "$bin")
  gz=$prefix/share/man/man1/$p.1.gz
  [ -f "$gz" ] || fail "no man page share/man/man1/$p.1.gz for bin/$p"
  page=$tmp/$p.1
  gzip -dc "$gz" >"$page" || fail "$p.1.gz is not gzip"
  text=$(plain_man "$page")
  grep -q "^$p - " <<<"$text" || fail "$p.1: NAME line does not start with '$p - '"
  if command -v groff >/dev/null; then
    warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "$p.1 renders with warnings: $warnings"
  else
    echo "note: no groff here (groff-base), so $p.1 is not rendered"
  fi
  # Every long option of --help (when the program has one) is in the page.
  if help=$("$bin" --help </dev/null 2>/dev/null); then
    for opt in $(grep -oE -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u); do
      grep -qe "$opt" <<<"$text" || fail "$p.1 does not document $opt of $p --help"
    done
  fi
done

# Docs, the copyright file, the changelog and examples.
for f in README.md protocol.md writing-a-server.md copyright changelog.gz; do
  [ -f "$prefix/share/doc/kvproof/$f" ] || fail "share/doc/kvproof/$f not installed"
done
for f in "$source"/docs/*.md; do
  [ -f "$prefix/share/doc/kvproof/$(basename "$f")" ] || fail "docs/$(basename "$f") not installed"
done
top=$(gzip -dc "$prefix/share/doc/kvproof/changelog.gz" | head -n 1)
[ "$top" = "kvproof ($version) unstable; urgency=medium" ] ||
  fail "changelog's latest entry is not version $version (package/changelog): $top"
ex=$prefix/share/kvproof/examples
for f in example.w example.a README.md run.sh servers/kvmini.c servers/kvmini.py; do
  [ -f "$ex/$f" ] || fail "share/kvproof/examples/$f not installed"
done
[ -x "$ex/servers/kvmini.py" ] || fail "kvmini.py is not executable"
want=$(cd "$source/examples/cases" && ls ./*.w ./*.a ./*.chaos | sort)
got=$(cd "$ex/cases" && ls ./*.w ./*.a ./*.chaos | sort)
[ "$want" = "$got" ] || fail "installed cases differ: $got"

# The installed judge on the installed example, in a directory of its own
# (the example is durable: a kv-ox.dat left by another run would be replayed).
mkdir "$tmp/run"
verdict=$(cd "$tmp/run" && "$prefix/bin/judge" "$ex/example.w" "$ex/example.a" "$prefix/bin/kvserver") ||
  fail "installed judge failed: $verdict"
[ "$(head -n 1 <<<"$verdict")" = "Score: 100.000000" ] || fail "installed judge: $verdict"
# kvsuite finds the judge next to itself, in the install.
mkdir "$tmp/run2"
(cd "$tmp/run2" && "$prefix/bin/kvsuite" "$ex/cases" -- "$prefix/bin/kvserver") >"$tmp/suite.log" 2>&1 ||
  { cat "$tmp/suite.log"; fail "installed kvsuite on the installed cases"; }
echo "install ($mode): all checks passed"
