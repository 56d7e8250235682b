#!/usr/bin/env bash
# pairfield-solve as a user runs it: the table, CSV batches with good and bad rows, a field
# map written without any display, and the exit codes of bad input and bad usage.
# Usage: solve_e2e.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run ARGS...: sets out, err and status.
run() {
    status=0
    "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
expect_status() { [ "$status" = "$1" ] || fail "exit code $status, not $1, for: $2 [$err]"; }

# The first worked example: the window's texts and the exact values beside them.
run 1.2 3 5 100 2.3
expect_status 0 "the first worked example"
grep -q '^  field at point 1, V/mm        80.5872942261445    81.65285371 ' <<<"$out" || fail "table: $out"
grep -q '^  x of point 1, mm              -0.9$' <<<"$out" || fail "x of point 1: $out"
grep -q '^Exact maximum on the conductors: 81.65285371 V/mm, 0° from point 1' <<<"$out" || fail "maximum: $out"
! grep -q 'NOT point 1' <<<"$out" || fail "a warning where point 1 is the most stressed"
[ -z "$err" ] || fail "standard error: $err"

# With commas, and a sheath so close that the conductor's far side is the most stressed.
run 1 4 2,6 1000 1
expect_status 0 "the tight sheath"
grep -q '697,938642728192' <<<"$out" || fail "comma texts: $out"
grep -q '^The most stressed point is NOT point 1: the field is strongest 180° from it' <<<"$out" || fail "no warning: $out"

# Bad input: the window's own message, exit code 1.
run 1.2 3 5 abc 2.3
expect_status 1 "a bad number"
[ "$err" = "pairfield-solve: 'abc' is not a valid floating point value" ] || fail "message: $err"
run 3 3 5 100 2.3
expect_status 1 "touching conductors"
[ "$err" = "pairfield-solve: Floating point division by zero" ] || fail "message: $err"
run 1.2 3 5 100 -2.3
expect_status 1 "a negative permittivity"
grep -q 'permittivity must be positive' <<<"$err" || fail "message: $err"

# Results that cannot be written are a failure, not a success.
status=0
"$program" 1.2 3 5 100 2.3 >/dev/full 2>"$work/err" || status=$?
expect_status 1 "a full disk"
grep -q 'cannot write to standard output' "$work/err" || fail "message: $(cat "$work/err")"

# Bad usage: exit code 2 and a hint.
for args in "" "1 2 3 4" "1 2 3 4 5 6" "--bogus" "--csv a b" "--map" "--map out.png 1 2"; do
    # shellcheck disable=SC2086
    run $args
    expect_status 2 "usage [$args]"
    grep -q "Try 'pairfield-solve --help'" <<<"$err" || fail "no hint for [$args]: $err"
done
run --help
expect_status 0 --help
grep -q '^Usage: pairfield-solve 2r 2d R U εr$' <<<"$out" || fail "help: $out"
run --version
[ "$out" = "pairfield-solve 1.0" ] || fail "version: $out"

# A batch from standard input with good and bad rows: one output row each, exit code 1.
printf '%s\n' diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity \
    1.2,3,5,100,2.3 1,4,10,1000,1 0.9,2,3.5,500,2.2 '"1,2",3,5,100,2.3' 3,3,5,100,2.3 >"$work/rows.csv"
status=0
"$program" --csv <"$work/rows.csv" >"$work/results.csv" 2>"$work/err" || status=$?
expect_status 1 "a batch with bad rows"
[ "$(wc -l <"$work/results.csv")" = 6 ] || fail "rows: $(cat "$work/results.csv")"
head -1 "$work/results.csv" | grep -qx 'diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity,model_e1_v_per_mm,exact_e1_v_per_mm,exact_emax_v_per_mm,emax_angle_deg,sheath_emax_v_per_mm,model_c_pf_per_m,exact_c_pf_per_m,error' ||
    fail "header: $(head -1 "$work/results.csv")"
grep -q '^1.2,3,5,100,2.3,80.5872942261445,81.652853713456[0-9]*,81.652853713456[0-9]*,0,8.75419388963[0-9]*,45.738132162115164,45.35583133200[0-9]*,$' "$work/results.csv" ||
    fail "first row: $(sed -n 2p "$work/results.csv")"
grep -q '^"1,2",3,5,100,2.3,,,,,,,,"'"'"'1,2'"'"' is not a valid floating point value"$' "$work/results.csv" ||
    fail "bad row: $(sed -n 5p "$work/results.csv")"
grep -q '^3,3,5,100,2.3,,,,,,,,Floating point division by zero$' "$work/results.csv" || fail "touching row"
[ -z "$(cat "$work/err")" ] || fail "progress or errors on a standard error that is no terminal"

# The same good rows from a file: exit code 0.
head -4 "$work/rows.csv" >"$work/good.csv"
run --csv "$work/good.csv"
expect_status 0 "a batch of good rows"
[ "$(wc -l <<<"$out")" = 4 ] || fail "rows: $out"
run --csv "$work/missing.csv"
expect_status 1 "a missing file"
grep -q "cannot read" <<<"$err" || fail "message: $err"
printf '1.2,3,5,100,2.3\n' | { status=0; "$program" --csv >/dev/null 2>"$work/err" || status=$?; [ "$status" = 1 ]; } ||
    fail "a batch without its header"

# A map, drawn with no display whatever the environment says: a PNG of at least 800 x 800.
map="$work/a map with spaces.png"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --map "$map" 1.2 3 5 100 2.3 2>"$work/err" || status=$?
expect_status 0 "the map"
[ -z "$(cat "$work/err")" ] || fail "standard error: $(cat "$work/err")"
[ "$(head -c 8 "$map" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "not a PNG"
width=$((16#$(od -An -tx1 -j16 -N4 "$map" | tr -d ' \n')))
height=$((16#$(od -An -tx1 -j20 -N4 "$map" | tr -d ' \n')))
[ "$width" -ge 800 ] && [ "$height" -ge 800 ] || fail "the map is $width x $height"
run --map "$work/no such folder/map.png" 1.2 3 5 100 2.3
expect_status 1 "an unwritable map"
grep -q "cannot write the map to '$work/no such folder/map.png': No such file or directory" <<<"$err" || fail "message: $err"

echo "pairfield-solve end to end: passed"
