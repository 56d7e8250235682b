#!/usr/bin/env bash
# What scripts/run says while it works: configuring, building with a count of its progress,
# starting; and the build's own output only when the build fails. Run on a copy of the
# scripts, with a cmake that only tells of its steps and a program that only says it started.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/scripts/lib" "$work/bin" "$work/build"
cp "$source_dir/scripts/run" "$work/scripts/"
cp "$source_dir/scripts/lib/packages.sh" "$work/scripts/lib/"
cat >"$work/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
[ "$1" = --build ] || exit 0
for percent in 3 20 47 71 98 100; do
    printf '[%3d%%] Building CXX object x.cpp.o\n' "$percent"
done
[ -z "${FAIL_BUILD:-}" ] || { echo "x.cpp:1: error: the compiler's own words"; exit 2; }
FAKE
printf '#!/bin/sh\necho started\n' >"$work/build/pairfield"
chmod +x "$work/bin/cmake" "$work/build/pairfield"
# Every package counts as installed.
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query"

said=$(PATH="$work/bin:$PATH" DISPLAY=:0 "$work/scripts/run" 2>&1 </dev/null) || fail "exit status $?: $said"
expected="Configuring the build in build/
Building pairfield on $(nproc) cores
  3%
  47%
  71%
  98%
  100%
Starting build/pairfield
started"
[ "$said" = "$expected" ] || fail "it says: $said"

status=0
said=$(PATH="$work/bin:$PATH" DISPLAY=:0 FAIL_BUILD=1 "$work/scripts/run" 2>&1 </dev/null) || status=$?
[ "$status" = 1 ] || fail "exit status $status after a failed build"
grep -q "the compiler's own words" <<<"$said" || fail "the build's failure is not shown: $said"
grep -q started <<<"$said" && fail "started after a failed build"
echo "run script: passed"
