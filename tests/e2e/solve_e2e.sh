#!/usr/bin/env bash
# pairfield-solve as a user runs it: the table, CSV batches as spreadsheets write them, sweeps,
# pictures written without any display, the GNU conventions, the user's language, and the
# exit codes of bad input and bad usage.
# Usage: solve_e2e.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export LANG=C.UTF-8 LANGUAGE=
unset LC_ALL LC_MESSAGES

# run ARGS...: sets out, err and status.
run() {
    status=0
    "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
expect_status() { [ "$status" = "$1" ] || fail "exit code $status, not $1, for: $2 [$err]"; }
has() { grep -qF -- "$1" <<<"$2" || fail "no '$1' in: ${2:0:3000}"; }
png_size() { echo "$((16#$(od -An -tx1 -j16 -N4 "$1" | tr -d ' \n'))) $((16#$(od -An -tx1 -j20 -N4 "$1" | tr -d ' \n')))"; }

# The first worked example: the window's texts and the exact values beside them.
run 1.2 3 5 100 2.3
expect_status 0 "the first worked example"
has '  field at point 1, V/mm    80.5872942261445    81.65285371    -1.30 %' "$out"
has '  x of point 1, mm          -0.9' "$out"
has 'on the positive conductor    81.65285371 V/mm, 0° (x = -0.9 mm, y = 0 mm)' "$out"
has 'boundary residual of' "$out"
! grep -q 'NOT point 1' <<<"$out" || fail "a warning where point 1 is the most stressed"
[ -z "$err" ] || fail "standard error: $err"

# With commas, and a sheath so close that the conductor's far side is the most stressed.
run 1 4 2,6 1000 1
expect_status 0 "the tight sheath"
has '697,938642728192' "$out"
has 'is NOT point 1: the field is strongest 180° from it' "$out"

# Each part answers whatever the other does, and says in words about the geometry what is wrong.
run 1 4 1e9 100 1
expect_status 1 "a sheath the model loses to rounding"
has '62.56524457' "$out"
has 'Invalid floating point operation' "$err"
run 1 1 5 100 1
expect_status 1 "touching conductors"
has 'the conductors touch or overlap: 2d = 1 mm is not more than 2r = 1 mm' "$err"
has 'Floating point division by zero' "$err"
run 1 4 2.5 100 1
expect_status 1 "a conductor touching the sheath"
has 'a conductor touches or crosses the sheath: d + r = 2.5 mm is not less than R = 2.5 mm' "$err"
run 1.2 3 5 100 -2.3
expect_status 1 "a negative permittivity"
has 'the permittivity must be positive: εr = -2.3' "$err"
run 1.2 3 5 100 1e307
expect_status 1 "a permittivity beyond what can be written"
! grep -qi 'inf\|nan' <<<"$out$err" || fail "a number that is no number: $out $err"
run 1.2 3 5 abc 2.3
expect_status 1 "a bad number"
[ "$err" = "pairfield-solve: U: 'abc' is not a valid floating point value" ] || fail "message: $err"
run 1.2 3 5,0 100 2.3
expect_status 1 "mixed separators"
has "the numbers mix \".\" and \",\" as decimal separator: '1.2' has a point and '5,0' a comma" "$err"
run 1.2 3 5 0 2.3
expect_status 0 "no voltage"
! grep -q 'e-[0-9]* mm' <<<"$out" || fail "rounding noise: $out"

# A real cable: displaced conductors and a second diameter.
run --dx1=-0.05 --diameter2 0.9 1 4 2.6 1000 1
expect_status 0 "a displaced conductor"
has 'The real cable: the negative conductor' "$out"
has 'on the negative conductor' "$out"

# Results that cannot be written are a failure, not a success.
status=0
"$program" 1.2 3 5 100 2.3 >/dev/full 2>"$work/err" || status=$?
expect_status 1 "a full disk"
has 'cannot write to standard output: No space left on device' "$(cat "$work/err")"

# Bad usage: exit code 2 and a hint.
for args in "" "1 2 3 4" "1 2 3 4 5 6" "--bogus" "-v 1 2 3 4 5" "--csv a b" "--map" "--map out.jpg 1 2 3 4 5" \
            "--plot p.png 1 2 3 4 5" "--json=1 1 2 3 4 5"; do
    # shellcheck disable=SC2086
    run $args
    expect_status 2 "usage [$args]"
    has "Try 'pairfield-solve --help'" "$err"
done
run -- -1.2 3 5 -100 2.3 # "--" ends the options; negative numbers are numbers anyway
expect_status 1 "negative numbers after --"
has '2r = -1.2 mm' "$out"
run --help
expect_status 0 --help
has 'Usage: pairfield-solve [OPTION]... 2r 2d R U εr' "$out"
run --version
expect_status 0 --version
[ "$(head -1 <<<"$out")" = "pairfield-solve (pairfield) 1.0" ] || fail "version: $out"
has 'License MIT' "$out"

# JSON for scripts: the CSV's names, numbers at full precision, the error a string.
run --json 1,2 3 5 100 2,3
expect_status 0 --json
python3 -c 'import json, sys; d = json.load(sys.stdin); assert d["model_e1_v_per_mm"] == 80.5872942261445 and d["error"] is None, d' <<<"$out" ||
    fail "json: $out"
run --json 1 1 5 100 1
expect_status 1 "json of touching conductors"
python3 -c 'import json, sys; d = json.load(sys.stdin); assert d["exact_e1_v_per_mm"] is None and "touch" in d["error"], d' <<<"$out" ||
    fail "json: $out"

# A batch from standard input with good and bad rows: one output row each, exit code 1.
header=diameter_mm,spacing_mm,sheath_radius_mm,voltage_v,permittivity
printf '%s\n' "$header" 1.2,3,5,100,2.3 1,4,10,1000,1 0.9,2,3.5,500,2.2 '"1,2",3.5,5,100,2.3' 3,3,5,100,2.3 >"$work/rows.csv"
status=0
"$program" --csv <"$work/rows.csv" >"$work/results.csv" 2>"$work/err" || status=$?
expect_status 1 "a batch with bad rows"
[ "$(wc -l <"$work/results.csv")" = 6 ] || fail "rows: $(cat "$work/results.csv")"
head -1 "$work/results.csv" | grep -q "^$header,model_e1_v_per_mm,exact_e1_v_per_mm,exact_emax_v_per_mm,emax_angle_deg,exact_emax_x_mm,exact_emax_y_mm,sheath_emax_v_per_mm,sheath_emax_x_mm,sheath_emax_y_mm,model_c_pf_per_m,exact_c_pf_per_m,c11_pf_per_m,c12_pf_per_m,c22_pf_per_m,k10_pf_per_m,k20_pf_per_m,k12_pf_per_m,zdiff_ohm,zcomm_ohm,exact_emax2_v_per_mm,exact_emax2_x_mm,exact_emax2_y_mm,filler_emax_v_per_mm,filler_emax_x_mm,filler_emax_y_mm,eeff_diff,eeff_comm,delay_diff_ns_per_m,delay_comm_ns_per_m,error$" ||
    fail "header: $(head -1 "$work/results.csv")"
grep -q '^1.2,3,5,100,2.3,80.5872942261445,81.652853713456[0-9]*,' "$work/results.csv" ||
    fail "first row: $(sed -n 2p "$work/results.csv")"
has "\"line 5: spacing_mm: '3.5' is not a valid floating point value (the row's quoted numbers" "$(cat "$work/results.csv")"
has 'rows that could not be solved: 2 of 5, on the lines 5, 6' "$(cat "$work/err")"

# A spreadsheet's export: ";" between fields, decimal commas, a byte order mark, CR LF, the
# columns in another order and case, a name in Windows-1251 and a note that are carried through.
printf '\xEF\xBB\xBFcable;Permittivity;voltage_v;sheath_radius_mm;SPACING_MM;diameter_mm;note\r\n\xCA\xE0\xE1\xE5\xEB\xFC 1;2,3;100;5;3;1,2;"a; b"\r\n' >"$work/export.csv"
run --csv "$work/export.csv"
expect_status 0 "a spreadsheet's export"
cmp -s <(head -c 3 "$work/out") <(printf '\xEF\xBB\xBF') || fail "the byte order mark is not kept"
grep -qa $'^\xCA\xE0\xE1\xE5\xEB\xFC 1;2,3;100;5;3;1,2;"a; b";80,5872942261445;81,65' "$work/out" || fail "export: $out"
grep -qa $'\r$' "$work/out" || fail "no CR LF"

# A stray quote at line 11 of 1 000 rows: that row has an error, every later one is solved.
{
    echo "$header"
    for k in $(seq 2 1001); do
        if [ "$k" = 11 ]; then echo '"1.2,3,5,100,2.3'; else echo "1.2,3,5,100,2.3"; fi
    done
} >"$work/stray.csv"
run --csv "$work/stray.csv"
expect_status 1 "a stray quote"
[ "$(wc -l <<<"$out")" = 1001 ] || fail "the stray quote lost rows: $(wc -l <<<"$out")"
has 'line 11: at character 1 of the line, a quote opens a field here that runs over the next lines into the numbers' "$out"
has 'one row of 1000 could not be solved, on line 11; the error column says why' "$err"
run --csv "$work/missing.csv"
expect_status 1 "a missing file"
has "cannot read '$work/missing.csv'" "$err"
printf 'diameter_mm,spacing_mm\n1,2\n' | { status=0; "$program" --csv >/dev/null 2>"$work/err" || status=$?; [ "$status" = 1 ]; } ||
    fail "a batch without its columns"
has 'lacks sheath_radius_mm, voltage_v, permittivity' "$(cat "$work/err")"
# A full disk stops the batch at its first block, with the reason.
{
    echo "$header"
    for k in $(seq 1 3000); do echo "1.2,3,5,100,2.3"; done
} >"$work/many.csv"
status=0
"$program" --csv "$work/many.csv" >/dev/full 2>"$work/err" || status=$?
expect_status 1 "a batch onto a full disk"
has 'cannot write to standard output: No space left on device' "$(cat "$work/err")"

# Maps, drawn with no display whatever the environment says: PNG, SVG, PNG on standard output.
map="$work/a map with spaces.png"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --map "$map" 1.2 3 5 100 2.3 2>"$work/err" || status=$?
expect_status 0 "the map"
[ -z "$(cat "$work/err")" ] || fail "standard error: $(cat "$work/err")"
[ "$(head -c 8 "$map" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "not a PNG"
read -r width height <<<"$(png_size "$map")"
[ "$width" -ge 800 ] && [ "$height" -ge 800 ] || fail "the map is $width x $height"
run --map "$work/map.svg" --log-scale 1,2 3 5 100 2,3
expect_status 0 "an SVG map"
has '<svg' "$(cat "$work/map.svg")"
has '81,6529' "$(cat "$work/map.svg")"
"$program" --map - 1 4 1e4 100 1 >"$work/stdout.png" || fail "a map on standard output"
[ "$(head -c 4 "$work/stdout.png" | od -An -tx1 | tr -d ' \n')" = 89504e47 ] || fail "not a PNG on standard output"
timeout 60 "$program" --map "$work/zero.png" 1.2 3 5 0 2.3 || fail "a map without a voltage"
run --map /dev/full 1.2 3 5 100 2.3
expect_status 1 "a map onto a full disk"
[ "$err" = "pairfield-solve: cannot write the map: cannot write to '/dev/full': No space left on device" ] || fail "message: $err"
run --map "$work/no such folder/map.png" 1.2 3 5 100 2.3
expect_status 1 "an unwritable map"
has "cannot write the map to '$work/no such folder/map.png': No such file or directory" "$err"

# A sweep with its plot, the tolerances' worst case and the voltage the insulation allows.
run --sweep sheath-radius=2.6:10:40 --plot "$work/sweep.png" 1 4 5 1000 1
expect_status 0 "a sweep"
[ "$(wc -l <<<"$out")" = 42 ] || fail "sweep rows: $(wc -l <<<"$out")"
has 'sheath_radius_mm' "$(head -1 <<<"$out")"
read -r width height <<<"$(png_size "$work/sweep.png")"
[ "$width" -ge 1200 ] && [ "$height" -ge 800 ] || fail "the plot is $width x $height"
# The pair as a line: a column a frequency in the table, in Russian too; a frequency sweep's
# rows with the line's columns, and its plot.
run --frequency=1e6 --frequency=1e8 --loss-tangent=2e-4 1 1.2 2.6 100 2.3
expect_status 0 "the line at two frequencies"
has '    attenuation, dB/100 m             2.29728               25.9233' "$out"
LANG=ru_RU.UTF-8 run --frequency=1e6 --sheath-thickness=0,05 1 1,2 2,6 100 2,3
expect_status 0 "the line in Russian"
has 'фольга, tₛ = 0,05 мм' "$out"
has '    затухание, дБ/100 м' "$out"
run --sweep frequency=1e5:1e9:8 --log --plot "$work/line.svg" 1 1.2 2.6 100 2.3
expect_status 0 "a frequency sweep"
has 'frequency_hz,conductivity_ms_per_m' "$(head -1 <<<"$out")"
has 'phase_delay_comm_ns_per_m,error' "$(head -1 <<<"$out")"
[ -s "$work/line.svg" ] || fail "no plot of the line"
run --conductivity=-1 --frequency=1e6 1 1.2 2.6 100 2.3
expect_status 1 "a negative conductivity"
has "--conductivity must be positive, and is '-1'" "$err"
# A positive value below the double-precision numbers passes the input's range; the line refuses
# it, in the user's language.
LANG=ru_RU.UTF-8 run --conductivity=1e-400 --frequency=1e6 1 1,2 2,6 100 2,3
expect_status 1 "a conductivity below the doubles"
has 'линия на этой частоте не рассчитана: удельная проводимость жил должна быть положительной, а в виде числа двойной точности она равна σ = 0 МСм/м' "$err"
# A sweep none of whose points can be solved draws no empty chart, and says so.
run --sweep spacing=0.5:1:4 --plot "$work/none.png" 1 3 5 100 1
expect_status 1 "a sweep of no solvable point"
has 'no plot drawn: no point of the sweep could be solved' "$err"
[ ! -e "$work/none.png" ] || fail "a plot of no point"
run --sweep spacing=2:2.0:4 --plot "$work/equal.png" 1 3 5 100 1
expect_status 2 "a sweep between equal ends"
has "'2' and '2.0' are the same number" "$err"
run --tolerance 0.05 --strength 20 1 4 2.6 1000 1
expect_status 0 "tolerances and strength"
has 'Within the tolerance (each centre within 0.05 mm of its nominal place):' "$out"
has 'The insulation (strength 20 kV/mm, safety factor 1) allows at most U = 3729.05 V' "$out"

# The worst case of insulated conductors, in the table and in JSON, in both languages: the
# strongest filler field lies where the pair is pushed together until the insulations touch,
# and is that cable's own, solved alone; a bare pair's worst case has no filler.
insulated=(--insulation=1 --tolerance=0.05:0.01 0.5 1.08 1.1 1000 2.3)
run "${insulated[@]}"
expect_status 0 "an insulated worst case"
has "in the filler, on the negative conductor's insulation at 0°: 4897.204054 V/mm (x = 0 mm, y = 0 mm)
                       with the centres moved by (0.04, 0) mm and (-0.04, 0) mm, the diameters 0.51 mm and 0.51 mm" "$out"
LANG=ru_RU.UTF-8 run --insulation=1 --tolerance=0,05:0,01 0,5 1,08 1,1 1000 2,3
expect_status 0 "an insulated worst case in Russian"
has "в заполнителе, на изоляции отрицательной жилы под углом 0°: 4897,204054 В/мм (x = 0 мм, y = 0 мм)
                     при сдвиге центров на (0,04; 0) мм и (-0,04; 0) мм, диаметрах 0,51 мм и 0,51 мм" "$out"
run --json --insulation=1 --dx1=0.04 --dx2=-0.04 0.51 1.08 1.1 1000 2.3
alone=$out
for language in C.UTF-8 ru_RU.UTF-8; do
    LANG=$language run --json "${insulated[@]}"
    expect_status 0 "an insulated worst case in JSON, $language"
    python3 -c 'import json, sys
w, alone = json.loads(sys.argv[1]), json.loads(sys.argv[2])
assert abs(w["worst_filler_emax_v_per_mm"] / alone["filler_emax_v_per_mm"] - 1) < 1e-9, (w, alone)
assert [round(w[k], 9) for k in ("worst_filler_dx1_mm", "worst_filler_dy1_mm", "worst_filler_dx2_mm",
        "worst_filler_dy2_mm", "worst_filler_diameter_mm", "worst_filler_diameter2_mm")] == [0.04, 0, -0.04, 0, 0.51, 0.51], w
assert w["worst_emax_v_per_mm"] > 2480 and w["max_c_pf_per_m"] > w["min_c_pf_per_m"] and w["error"] is None, w' \
        "$out" "$alone" || fail "the insulated worst case in JSON, $language: $out"
done
run --json --tolerance=0.01:0.005 0.5 1 1.5 1000 2.3
expect_status 0 "a bare worst case in JSON"
python3 -c 'import json, sys
w = json.loads(sys.argv[1])
filler = [k for k in w if k.startswith("worst_filler_")]
assert len(filler) == 7 and all(w[k] is None for k in filler) and w["worst_emax_v_per_mm"] > 0, w' "$out" ||
    fail "the bare worst case in JSON: $out"
run --tolerance=0.01:0.005 0.5 1 1.5 1000 2.3
! grep -q 'in the filler' <<<"$out" || fail "a filler in the bare worst case: $out"

# In Russian under a Russian locale, but for what machines read.
LANG=ru_RU.UTF-8 run 1,2 3 5 100 2,3
has 'Экранированная пара: 2r = 1,2 мм' "$out"
has 'поле в точке 1, В/мм    80,5872942261445' "$out"
LANG=ru_RU.UTF-8 run --help
has 'Использование:' "$out"
LANG=ru_RU.UTF-8 run 1 1 5 100 1
has 'жилы касаются или перекрываются' "$err"
has 'Floating point division by zero' "$err"
LANG=ru_RU.UTF-8 run '1 000' 3 5 100 2,3
has '2r: «1 000» не является допустимым числом' "$err"
run '1 000' 3 5 100 2,3
has "2r: '1 000' is not a valid floating point value" "$err"
LANG=ru_RU.UTF-8 run -v
has 'неизвестный параметр «-v»' "$err"
LANG=ru_RU.UTF-8 run --csv "$work/rows.csv"
[ "$(head -1 <<<"$out")" = "$(head -1 "$work/results.csv")" ] || fail "the column names are translated"
LANG=ru_RU.UTF-8 LC_ALL=C.UTF-8 run --help
has 'Usage: pairfield-solve' "$out"
# Numbers typed without a separator are written with the locale's decimal point (the tests'
# generated Russian locale, LOCPATH), the messages in its language, or in LANGUAGE's.
LANG=ru_RU.UTF-8 run 1 3 5 100 2
has 'поле в точке 1, В/мм    80,0814419903719' "$out"
LANG=C.UTF-8 LANGUAGE=ru run 1 3 5 100 2
has 'поле в точке 1, В/мм    80.0814419903719' "$out"
LANG=ru_RU.UTF-8 LC_NUMERIC=C.UTF-8 run 1 3 5 100 2
has 'поле в точке 1, В/мм    80.0814419903719' "$out"
# The C library's words for a failure too, where the machine has them.
LANG=ru_RU.UTF-8 run --csv "$work/no such file.csv"
has "не удаётся прочитать «$work/no such file.csv»: Нет такого файла или каталога" "$err"

# The table, JSON and CSV load no Qt library, and no other library than the program's own (and
# the sanitizers' runtimes in a sanitized build);
# the pictures load theirs (the module, Qt GUI) only to draw, their texts in Russian too.
loaded() { # the objects the dynamic loader loaded for a run of ARGS
    rm -f "$work"/ld.*
    LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$program" "$@" >/dev/null 2>&1 || true
    sed -n 's/.*file=\([^ ]*\) *\[0\];  *\(needed\|dynamically loaded\) by.*/\1/p' "$work"/ld.* | sort -u
}
for args in "1.2 3 5 100 2.3" "--json 1.2 3 5 100 2.3" "--csv $work/rows.csv"; do
    # shellcheck disable=SC2086 # the arguments, word by word
    libraries=$(LANG=ru_RU.UTF-8 loaded $args)
    [ -n "$libraries" ] || fail "no libraries seen for: $args"
    ! grep -v -E '^(/lib/x86_64-linux-gnu/)?(libstdc\+\+\.so\.6|libm\.so\.6|libgcc_s\.so\.1|libc\.so\.6|libasan\.so\.[0-9]+|libubsan\.so\.[0-9]+)$' <<<"$libraries" ||
        fail "$args loads more than the C and C++ libraries: $libraries"
done
libraries=$(loaded --map "$work/loaded.png" 1.2 3 5 100 2.3)
grep -q 'pairfield-pictures\.so$' <<<"$libraries" && grep -q 'libQt6Gui' <<<"$libraries" ||
    fail "the map loads: $libraries"
LANG=ru_RU.UTF-8 run --map "$work/map.svg" 1,2 3 5 100 2,3
expect_status 0 "the map in Russian"
has 'Точное поле экранированной пары' "$(cat "$work/map.svg")"
has 'В/мм' "$(cat "$work/map.svg")"
LANG=ru_RU.UTF-8 run --sweep sheath-radius=2,6:10:4 --plot "$work/plot.svg" 1 4 5 1000 1
expect_status 0 "the plot in Russian"
has 'точное решение: поле в точке 1' "$(cat "$work/plot.svg")"
# Without its module the command says what failed, and still solves and prints.
mkdir "$work/alone"
cp -r "$program" "$(dirname "$program")/locale" "$work/alone/"
LANG=ru_RU.UTF-8 "$work/alone/pairfield-solve" --map "$work/alone.png" 1,2 3 5 100 2,3 >"$work/out" 2>"$work/err" &&
    fail "a map drawn without the module"
has "не удаётся нарисовать карту: не загружается модуль рисования «$work/alone/../lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/pairfield/pairfield-pictures.so»" "$(cat "$work/err")"
"$work/alone/pairfield-solve" 1.2 3 5 100 2.3 >"$work/out" || fail "the table without the module"
has 'field at point 1, V/mm    80.5872942261445' "$(cat "$work/out")"

echo "pairfield-solve end to end: passed"
