#!/usr/bin/env bash
# What `cmake --install` lays out and what the Debian package holds and declares, checked as a
# distribution and a software centre check them: lintian, appstreamcli validate and compose.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

icons="16 32 48 64 128 256"
module=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/pairfield/pairfield-pictures.so
files="bin/pairfield bin/pairfield-solve $module share/applications/pairfield.desktop
       share/metainfo/pairfield.metainfo.xml share/icons/hicolor/scalable/apps/pairfield.svg
       share/man/man1/pairfield.1.gz share/man/man1/pairfield-solve.1.gz share/man/ru/man1/pairfield-solve.1.gz
       share/locale/ru/LC_MESSAGES/pairfield-solve.mo
       share/doc/pairfield/copyright share/doc/pairfield/changelog.gz"
for size in $icons; do
    files+=" share/icons/hicolor/${size}x${size}/apps/pairfield.png"
done

# The installed tree.
cmake --install "$build" --prefix "$work/usr" >/dev/null
for file in $files; do
    [ -f "$work/usr/$file" ] || fail "not installed: $file"
done
hints=$(desktop-file-validate "$work/usr/share/applications/pairfield.desktop") || fail "the desktop file is not valid"
[ -z "$hints" ] || fail "$hints"

# The package and what it holds: the same files, nothing else but directories.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1) ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/*.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
[ "$packaged" = "$(tr -s ' \n' '\n' <<<"$files" | sed '/^$/d' | sort)" ] || fail "the package holds: $packaged"
root="$work/root"
dpkg-deb -x "$deb" "$root"

for size in $icons; do
    picture=$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/pairfield.png")
    grep -q "^PNG image data, $size x $size," <<<"$picture" || fail "the ${size}x${size} icon is $picture"
done

# The control file: a maintainer that names no person, an extended description, and the
# libraries' versions as dpkg-shlibdeps found them, with the fonts and Qt's translations.
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ "$maintainer" = "pairfield developers <pairfield@pairfield.invalid>" ] || fail "maintainer: $maintainer"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || fail "no extended description"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in 'libc6 (>= ' 'libstdc++6 (>= ' 'libqt6core6 (>= ' 'libqt6widgets6 (>= ' fonts-liberation2 \
                  fonts-freefont-ttf qt6-translations-l10n; do
    grep -qF "$dependency" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done

# The programs and the pictures' module: stripped as Debian strips them, and built with
# Debian's hardening.
for name in bin/pairfield bin/pairfield-solve "$module"; do
    program="$root/usr/$name"
    file -b "$program" | grep -q ', stripped$' || fail "$name is not stripped"
    ! readelf -SW "$program" | grep -qE ' \.(comment|note) ' || fail "$name keeps a .comment or .note section"
    readelf -h "$program" | grep -q 'Type: *DYN' || fail "$name is not position-independent"
    readelf -lW "$program" | grep -q GNU_RELRO || fail "$name: no RELRO"
    readelf -dW "$program" | grep -q 'BIND_NOW' || fail "$name: no immediate binding (-z now)"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name: no stack protector"
    # The sanitized build leaves them out: AddressSanitizer checks memory in their place.
    if ! readelf -dW "$program" | grep -q 'NEEDED.*libasan'; then
        grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "$name: no fortified functions"
    fi
done

# The installed command finds its catalogue and its pictures' module from where it lies.
LANGUAGE=ru "$root/usr/bin/pairfield-solve" --map "$work/map.svg" 1.2 3 5 100 2.3 >"$work/solve.log" 2>&1 ||
    fail "the installed command draws no map: $(cat "$work/solve.log")"
grep -q 'Точное поле экранированной пары' "$work/map.svg" || fail "the installed command's map is not in Russian"

# The copyright file: the project's work under MIT, and the viridis colour table, the work of
# its authors, in a stanza of its own with its licence.
copyright="$root/usr/share/doc/pairfield/copyright"
stanza=$(awk '/^Files: src\/pictures\/viridis.cpp$/ {on = 1} on && /^$/ {exit} on' "$copyright")
grep -q '^Copyright: 2015 Nathaniel J. Smith, Stéfan van der Walt, Eric Firing$' <<<"$stanza" &&
    grep -q '^License: CC0-1.0 and MIT$' <<<"$stanza" || fail "no stanza of its own for the viridis table: $stanza"
grep -q '^License: CC0-1.0$' "$copyright" || fail "the copyright file has no text of CC0-1.0"

# The manual pages and the changelog: compressed by gzip -9n (no name, no time: reproducible),
# each the text of its source.
for pair in "usr/share/man/man1/pairfield.1.gz resources/man/pairfield.1" \
            "usr/share/man/man1/pairfield-solve.1.gz resources/man/pairfield-solve.1" \
            "usr/share/man/ru/man1/pairfield-solve.1.gz resources/man/ru/pairfield-solve.1" \
            "usr/share/doc/pairfield/changelog.gz resources/debian/changelog"; do
    read -r packed original <<<"$pair"
    header=$(od -An -tx1 -N10 "$root/$packed" | tr -d ' \n')
    [ "${header:6:10}" = 0000000000 ] || fail "$packed records a name or a time: $header"
    [ "${header:16:2}" = 02 ] || fail "$packed is not compressed at level 9: $header"
    cmp -s <(gzip -dc "$root/$packed") "$source/$original" || fail "$packed is not $original"
done
for page in man1/pairfield man1/pairfield-solve ru/man1/pairfield-solve; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page $page: $warnings"
done

# The changelog's versions and dates are the releases of the AppStream metadata, newest first.
metainfo="$root/usr/share/metainfo/pairfield.metainfo.xml"
changelog="$work/changelog"
gzip -dc "$root/usr/share/doc/pairfield/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's last version is not the package's"
entries=$(dpkg-parsechangelog -l "$changelog" --all -S Version | tr ',' '\n' | sed 's/ //g')
dates=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 | sed -n 's/^Date: //p' |
        while read -r date; do date -u -d "$date" +%F; done)
releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | sed 's/.*version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')
[ "$releases" = "$(paste -d ' ' <(echo "$entries") <(echo "$dates"))" ] ||
    fail "AppStream releases [$releases], changelog [$entries / $dates]"

# lintian: nothing to report, down to its pedantic and informational tags.
status=0
report=$(lintian --pedantic --info --fail-on error,warning,info,pedantic "$deb" 2>&1) || status=$?
report=$(grep -v '^running with root privileges' <<<"$report" || true)
[ "$status" = 0 ] && [ -z "$report" ] || fail "lintian: $report"

# AppStream: valid but for the component id, which is not a reverse domain name; composed
# into a software centre's catalogue, the component comes with its icons.
# It exits with 3 when it has warnings, 0 when it has none.
status=0
validation=$(appstreamcli validate --pedantic --no-color --no-net "$metainfo" 2>&1) || status=$?
[ "$status" = 0 ] || [ "$status" = 3 ] || fail "appstreamcli validate exited with $status: $validation"
problems=$(grep -E '^[EW]:' <<<"$validation" | grep -v ' cid-desktopapp-is-not-rdns ' || true)
[ -z "$problems" ] || fail "appstreamcli validate: $problems"
appstreamcli compose --no-net --origin=pairfield --result-root="$work/catalogue" "$root" >/dev/null 2>&1 ||
    fail "appstreamcli compose failed"
catalogue=$(gzip -dc "$work/catalogue/usr/share/swcatalog/xml/pairfield.xml.gz")
grep -q '<id>pairfield</id>' <<<"$catalogue" || fail "the catalogue has no component"
for size in 64 128; do
    grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">pairfield.png</icon>" <<<"$catalogue" ||
        fail "the catalogue has no ${size}x${size} icon"
    [ -f "$work/catalogue/usr/share/swcatalog/icons/pairfield/${size}x${size}/pairfield.png" ] ||
        fail "compose made no ${size}x${size} icon"
done

echo "install: passed"
