#!/usr/bin/env bash
# The Debian package is reproducible: the same sources, copied to another place and built
# there afresh (in a build tree placed as this one is, inside them or beside them), give the
# package of this build bit for bit.
# Usage: reproducible_package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

epoch=$(sed -n 's/^set(ENV{SOURCE_DATE_EPOCH} \([0-9]*\))$/\1/p' "$build/CPackSourceDateEpoch.cmake")
[ -n "$epoch" ] || fail "the build records no SOURCE_DATE_EPOCH"
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# The copy and its build tree lie as the originals do, under another root, so that every path
# from the one to the other is the same (moc includes the sources by such paths), wherever the
# build tree is: inside the sources or beside them.
copy=$work/root$source
copied_build=$work/root$build
mkdir -p "$copy"
(cd "$source" && git ls-files -co --exclude-standard -z | xargs -0 tar -cf -) | tar -C "$copy" -xf -
SOURCE_DATE_EPOCH=$epoch cmake -S "$copy" -B "$copied_build" -DBUILD_TESTING=OFF \
    "-DCMAKE_BUILD_TYPE=$(cache CMAKE_BUILD_TYPE)" "-DCMAKE_CXX_FLAGS=$(cache CMAKE_CXX_FLAGS)" >"$work/log" 2>&1 ||
    fail "configuring the copy: $(cat "$work/log")"
cmake --build "$copied_build" -j "$(nproc)" >"$work/log" 2>&1 || fail "building the copy: $(tail -20 "$work/log")"

# Each tree packed into a folder of its own name, whatever the trees' own names.
for pair in "original:$build" "copy:$copied_build"; do
    (cd "$work" && cpack --config "${pair#*:}/CPackConfig.cmake" -B "$work/package-${pair%%:*}" >"$work/log" 2>&1) ||
        fail "cpack: $(cat "$work/log")"
done
first=$(ls "$work"/package-original/*.deb)
second=$(ls "$work"/package-copy/*.deb)
if ! cmp -s "$first" "$second"; then
    for deb in "$first" "$second"; do
        mkdir -p "$deb.d" && (cd "$deb.d" && ar x "$deb" && mkdir data && tar -C data -xf data.tar.*)
    done
    fail "two builds give two packages: $(sha256sum "$first" "$second" | awk '{print $1}' | tr '\n' ' ')
$(ar tv "$first"; ar tv "$second"; diff -rq "$first.d/data" "$second.d/data")"
fi
echo "reproducible package: passed ($(sha256sum "$first" | cut -c1-16))"
