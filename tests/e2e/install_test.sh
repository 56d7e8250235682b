#!/usr/bin/env bash
# What `cmake --install` lays out and what the Debian package declares.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
for file in bin/pairfield bin/pairfield-solve share/man/man1/pairfield-solve.1.gz share/applications/pairfield.desktop share/icons/hicolor/32x32/apps/pairfield.png share/icons/hicolor/scalable/apps/pairfield.svg \
            share/metainfo/pairfield.metainfo.xml; do
    [ -f "$work/usr/$file" ] || fail "not installed: $file"
done
hints=$(desktop-file-validate "$work/usr/share/applications/pairfield.desktop") || fail "the desktop file is not valid"
[ -z "$hints" ] || fail "$hints"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 fonts-liberation2 qt6-translations-l10n; do
    grep -q "$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
contents=$(dpkg-deb -c "$deb")
grep -q ' ./usr/bin/pairfield$' <<<"$contents" || fail "the package lacks /usr/bin/pairfield"
grep -q ' ./usr/bin/pairfield-solve$' <<<"$contents" || fail "the package lacks /usr/bin/pairfield-solve"
grep -q ' ./usr/share/man/man1/pairfield-solve.1.gz$' <<<"$contents" || fail "the package lacks the manual page"
gzip -t "$work/usr/share/man/man1/pairfield-solve.1.gz" || fail "the manual page is not gzipped"
echo "install: passed"
