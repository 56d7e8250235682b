#!/usr/bin/env bash
# Every text that pairfield-solve writes for people has its Russian translation: lupdate, run
# over the sources against the committed translation, finds nothing new and nothing gone.
# Usage: translation_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source=$2
committed=$source/resources/translations/pairfield-solve_ru.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$committed" "$work/updated.ts"
"$lupdate" -silent -no-obsolete -locations none "$source/src/cable" "$source/src/report" "$source/src/pictures" "$source/src/cli" -ts "$work/updated.ts" 2>"$work/lupdate.log"
if grep -q 'type="unfinished"' "$work/updated.ts" || ! cmp -s "$committed" "$work/updated.ts"; then
    echo "FAIL: the translation does not match the sources' texts:" >&2
    diff "$committed" "$work/updated.ts" >&2 || true
    echo "Update it with: lupdate -no-obsolete -locations none src/cable src/report src/pictures src/cli -ts ${committed#"$source"/}" >&2
    echo "and translate what it marks unfinished." >&2
    exit 1
fi
# Russian quotes what the user typed in «…», never in ASCII quotes.
if grep -n "<translation>[^<]*&apos;%[0-9]&apos;" "$committed" >&2; then
    echo "FAIL: the Russian texts above quote in ASCII quotes; Russian quotes in «…»" >&2
    exit 1
fi
echo "translation: complete"
