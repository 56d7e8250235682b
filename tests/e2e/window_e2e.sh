#!/usr/bin/env bash
# The built calculator under a real X server: its window appears with the exact caption and
# client size, and closing it ends the process with exit code 0.
# Usage: window_e2e.sh PROGRAM X11_WINDOW_TOOL   (run inside xvfb-run)
set -euo pipefail
program=$1
x11_window=$2
caption='Расчёт напряженности поля в СК V1.0 '

fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" & pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$("$x11_window" wait "$caption" 20) || fail "the window did not appear"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 675x158 ] || fail "client size is $size"

"$x11_window" close "$window"
status=0
wait "$pid" || status=$?
trap - EXIT
[ "$status" = 0 ] || fail "exit code $status after closing the window"
echo "window end to end: passed"
