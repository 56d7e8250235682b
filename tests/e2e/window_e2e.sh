#!/usr/bin/env bash
# The built calculator under a real X server, driven as a user's tools would drive it: its
# window, title and icon, the error box, a recalculation typed in and read back through the
# clipboard, an idle window that costs nothing, and the ways it ends.
# Usage: window_e2e.sh PROGRAM X11_WINDOW_TOOL MAINICON_XPM   (run inside xvfb-run)
set -euo pipefail
program=$1
x11_window=$2
main_icon=$3
caption='Расчёт напряженности поля в СК V1.0 '
export LC_ALL=C.UTF-8 # the point as decimal separator

fail() { echo "FAIL: $*" >&2; exit 1; }

# The pixels of an XPM picture of one character a pixel, as `x11_window icon ID SIZE` prints
# an icon's: a line of AARRGGBB words a row, transparent pixels as 00000000.
xpm_pixels() {
    awk -F'"' '
        !/^"/ { next }
        !width { split($2, header, " "); width = header[1]; rows = header[2]; colours = header[3]; next }
        colours > 0 {
            value = $2
            sub(/^. c /, "", value)
            colour[substr($2, 1, 1)] = value == "None" ? "00000000" : "FF" toupper(substr(value, 2))
            colours--
            next
        }
        rows > 0 {
            line = colour[substr($2, 1, 1)]
            for (i = 2; i <= width; i++)
                line = line " " colour[substr($2, i, 1)]
            print line
            rows--
        }' "$1"
}

# Window $1 carries MAINICON at 32 x 32, and larger renderings of it (given it in the event
# loop's first pass, just after the window is mapped).
check_icon() {
    local sizes
    for _ in $(seq 100); do
        "$x11_window" icon "$1" >/dev/null 2>&1 && break
        sleep 0.02
    done
    sizes=$("$x11_window" icon "$1" | sort -n | tr '\n' ' ') || fail "$2 has no icon"
    [ "$sizes" = "32x32 48x48 64x64 128x128 256x256 " ] || fail "$2: icon sizes $sizes"
    [ "$("$x11_window" icon "$1" 32)" = "$(xpm_pixels "$main_icon")" ] || fail "$2: the 32 x 32 icon is not MAINICON"
}

cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
context_switches() { awk '/ctxt_switches:/ {n += $2} END {print n}' "/proc/$1/status"; }

start() {
    "$program" & pid=$!
    window=$("$x11_window" wait "$caption" 20) || fail "the window did not appear"
}

# Sets status to the exit code of process $1, a child of this shell.
wait_for_exit() {
    status=0
    wait "$1" || status=$?
}

# The window, its client size and the names it gives the desktop.
start
trap 'kill "$pid" 2>/dev/null || true' EXIT
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 675x158 ] || fail "client size is $size"
title=$(xprop -id "$window" _NET_WM_NAME)
[ "$title" = "_NET_WM_NAME(UTF8_STRING) = \"$caption\"" ] || fail "title: $title"
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "pairfield", "pairfield"' ] || fail "$class"
check_icon "$window" "the main window"

# No signal is blocked: the programs it starts (a D-Bus helper, say) begin with none blocked.
blocked=$(awk '/^SigBlk:/ {print $2}' "/proc/$pid/status")
[ "$blocked" = 0000000000000000 ] || fail "signals blocked: $blocked"

# Idle, it uses no processor time and its main thread never wakes: once its start-up is over,
# a whole second passes without a tick of processor time or a switch to its main thread
# (which a timer would cause). Polled for, up to 20 s.
idle_for_a_second() {
    local ticks switches
    ticks=$(cpu_ticks "$pid")
    switches=$(context_switches "$pid")
    sleep 1
    [ "$ticks" = "$(cpu_ticks "$pid")" ] && [ "$switches" = "$(context_switches "$pid")" ]
}
idle=
for _ in $(seq 20); do
    idle_for_a_second && { idle=yes; break; }
done
[ -n "$idle" ] || fail "not idle for a whole second within 20 s"

# Enter with the fields empty: the error box, captioned with the title, carries the icon too.
xdotool windowfocus --sync "$window"
xdotool key Return
box=$("$x11_window" wait pairfield 10) || fail "no error box"
check_icon "$box" "the error box"
"$x11_window" close "$box"
for _ in $(seq 100); do
    xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || break
    sleep 0.05
done
xwininfo -id "$box" 2>/dev/null | grep -q IsViewable && fail "the error box stays open"

# The second worked example, typed and read back from Edit12 through the clipboard.
xdotool windowfocus --sync "$window"
for text in 1 4 10 1000; do
    xdotool type --delay 5 "$text"
    xdotool key Tab
done
xdotool type --delay 5 1
xdotool key Return
xdotool key Tab Tab Tab ctrl+c # Edit17, Edit10, Edit12, whose text Tab selects
# The copy reaches the clipboard when the program's event loop gets to it: polled for.
for _ in $(seq 100); do
    strength=$(xclip -o -selection clipboard 2>/dev/null) || strength=
    [ "$strength" = 627.487844921933 ] && break
    sleep 0.05
done
[ "$strength" = 627.487844921933 ] || fail "Edit12 shows [$strength]"

# Closing the window ends the process with exit code 0.
"$x11_window" close "$window"
wait_for_exit "$pid"
[ "$status" = 0 ] || fail "exit code $status after closing the window"

# Under LANG=C too the old WM_NAME property holds the title, in compound text, which names
# its character sets; tools that find windows by WM_NAME find it by its caption.
LC_ALL=C LANG=C start
name=$(xprop -id "$window" WM_NAME)
[ "$name" = "WM_NAME(COMPOUND_TEXT) = \"$caption\"" ] || fail "under LANG=C: $name"

# SIGTERM, as at logging off, ends it with exit code 0 too.
kill -TERM "$pid"
wait_for_exit "$pid"
[ "$status" = 0 ] || fail "exit code $status after SIGTERM"
trap - EXIT

# Without a display: the last-chance text on standard error, exit code 1.
status=0
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || fail "exit code $status without a display"
grep -q $'^Exception EOutOfResources in module pairfield at [0-9A-F]\\{8\\}\\.\r$' <<<"$errors" ||
    fail "no last-chance text: $errors"

echo "window end to end: passed"
