#!/usr/bin/env bash
# The built calculator under a real X server with a window manager (openbox), as a Russian
# user works with it: the outer frame centred on the screen from the first moment (and, before
# openbox starts, once the frame is told after mapping), pastes that keep the first line and
# are undone apart from the typing around them, and error boxes that quote what was pasted as
# plain text, stay within the screen, copy their whole text with Ctrl+C and stay on the screen
# when minimised, whatever the text: right to left, controls, marks, blanks.
# Usage: window_manager_e2e.sh PROGRAM X11_WINDOW_TOOL   (run inside xvfb-run, 1280x1024)
set -euo pipefail
program=$1
x11_window=$2
caption='Расчёт напряженности поля в СК V1.0 '
# The comma as decimal separator; the locale need not be generated, Qt reads the name.
russian=(env LC_ALL=ru_RU.UTF-8)
work=$(mktemp -d)

fail() { echo "FAIL: $*" >&2; exit 1; }

pid=
wm=
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

# The client area's top-left corner on the screen and its size.
client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The outer frame's top-left corner and size, from the client's place and the frame extents,
# waited for: a busy window manager may set them a while after the window is mapped.
frame_of() {
    local extents left right top bottom x y w h
    for _ in $(seq 400); do
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
        [[ $extents == *=* ]] && break
        sleep 0.05
    done
    [[ $extents == *=* ]] || fail "window $1 has no frame extents after 20 s: [$extents]"
    IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    read -r x y w h < <(client_of "$1")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Without a window manager the window is centred as it is. A window manager that tells the
# frame only once the window is mapped has it centred again, once, with the frame counted:
# set here by hand, as such a manager would set it.
"${russian[@]}" "$program" & pid=$!
window=$("$x11_window" wait "$caption" 20) || fail "the window did not appear without a window manager"
read -r x y w h < <(client_of "$window")
[ "$x $y" = "$(((screen_width - w) / 2)) $(((screen_height - h) / 2))" ] ||
    fail "without a window manager the window ${w}x$h is at $x,$y"
xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 10,10,40,10
centred="$(((screen_width - w - 20) / 2 + 10)) $(((screen_height - h - 50) / 2 + 40))"
for _ in $(seq 100); do
    read -r x y _ < <(client_of "$window")
    [ "$x $y" = "$centred" ] && break
    sleep 0.05
done
[ "$x $y" = "$centred" ] || fail "with the frame told after mapping the window is at $x,$y, centred is ${centred/ /,}"
xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 30,30,30,30
sleep 0.5
read -r x y _ < <(client_of "$window")
[ "$x $y" = "$centred" ] || fail "the window moved again, to $x,$y, when the frame changed"
"$x11_window" close "$window"
wait "$pid" || fail "exit code $? after closing the window"
pid=

# A loaded machine may take seconds to start it: the window is not shown before it manages.
# Started again once if it is not managing after 10 s (it has been seen not to come up while
# the whole suite ran); what it said is shown if it never does.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2; do
    openbox --config-file /dev/null >>"$work/openbox.log" 2>&1 & wm=$!
    for _ in $(seq 200); do
        wm_running && break
        sleep 0.05
    done
    wm_running && break
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
done
wm_running || fail "openbox did not start in two attempts of 10 s: $(cat "$work/openbox.log")"

# The clipboard once the keys have put something new in it, byte for byte (NUL included); a
# marker no field holds comes back when they do not. The keys (which copy, whatever they
# find) go again when nothing came of them: a loaded machine may deliver them before the
# window that was just focused takes keys.
clipboard_after() {
    local marker=$'\x01'
    printf '%s' "$marker" | xclip -selection clipboard >/dev/null 2>&1
    for _ in 1 2 3; do
        xdotool key "$@"
        for _ in $(seq 40); do
            xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null || true
            if [ "$(od -An -c "$work/clipboard")" != "$(printf '%s' "$marker" | od -An -c)" ]; then
                cat "$work/clipboard"
                return
            fi
            sleep 0.05
        done
    done
    cat "$work/clipboard"
}

# Closes the box with Enter on its OK button and waits until it is gone.
close_box() {
    xdotool key Return
    for _ in $(seq 100); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.05
    done
    fail "the box stays open"
}

# expect_on_screen BOX WHAT: the box's whole frame lies within the screen.
expect_on_screen() {
    local x y w h
    read -r x y w h < <(frame_of "$1")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] && [ $((y + h)) -le "$screen_height" ] ||
        fail "$2the box's frame ${w}x$h at $x,$y leaves the screen"
}

# The text of the focused field.
field_text() { clipboard_after ctrl+a ctrl+c; }
# expect_field TEXT WHAT: the focused field comes to hold TEXT, however busy the machine.
expect_field() {
    local text
    for _ in $(seq 20); do
        text=$(field_text)
        [ "$text" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2 gives [$text]"
}

"${russian[@]}" "$program" & pid=$!
window=$("$x11_window" wait "$caption" 20) || fail "the window did not appear"
read -r x y w h < <(frame_of "$window")
centred="$(((screen_width - w) / 2)) $(((screen_height - h) / 2))"
[ "$x $y" = "$centred" ] || fail "the frame ${w}x$h is at $x,$y when mapped, centred is $centred"
sleep 1
read -r x y _ < <(frame_of "$window")
[ "$x $y" = "$centred" ] || fail "the frame moved to $x,$y after mapping"

# A cell copied from a spreadsheet pastes as its text; markup stays text. The program takes
# the pasted text from the clipboard's owner, xclip, after the key arrives: the test waits
# until it has been served before it puts anything else on the clipboard.
xdotool windowfocus --sync "$window"
printf '1,2\r\n' | xclip -selection clipboard -quiet -loops 2 & clip=$!
for _ in $(seq 100); do
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = $'1,2\r' ] && break # the first request
    sleep 0.05
done
xdotool key ctrl+v # the second
for _ in $(seq 100); do
    kill -0 "$clip" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$clip" 2>/dev/null && fail "the program did not take the pasted text"
[ "$(field_text)" = 1,2 ] || fail "a pasted cell gives [$(field_text)]"
printf '<b>12</b>\n' | xclip -selection clipboard >/dev/null 2>&1
xdotool key ctrl+a ctrl+v Return
box=$("$x11_window" wait pairfield 10) || fail "no error box"
xdotool windowfocus --sync "$box"
copied=$(clipboard_after ctrl+c)
[ "$copied" = "'<b>12</b>' is not a valid floating point value." ] || fail "the box copied [$copied]"
close_box "$box"
[ "$(field_text)" = '<b>12</b>' ] || fail "after the box Edit1 holds [$(field_text)]"

# middle_click_paste TEXT: the middle button clicked on Edit2 with TEXT as the selection,
# waiting until the program has taken it from xclip: reading the field before that would
# select its text, and so make the field's own text the selection that is pasted.
middle_click_paste() {
    printf '%s' "$1" | xclip -selection primary -quiet -loops 2 >/dev/null 2>&1 & clip=$!
    for _ in $(seq 100); do
        [ "$(xclip -o -selection primary 2>/dev/null)" = "$1" ] && break # the first request
        sleep 0.05
    done
    xdotool mousemove --window "$window" 250 58 click 2 # the second
    for _ in $(seq 200); do
        kill -0 "$clip" 2>/dev/null || return 0
        sleep 0.05
    done
    fail "the program did not take the selection"
}

# The middle button pastes the selection's first line.
xdotool key Tab
middle_click_paste $'3,5\nnext'
expect_field 3,5 "a middle-click paste"
# It is an undo step of its own: what is typed just after it is undone alone.
xdotool key End
middle_click_paste $'3,5\nnext'
xdotool key 7 ctrl+z
expect_field 3,53,5 "typing after a middle-click paste, undone,"

# The longest text a field holds pasted: a box within the screen at once, and Ctrl+Insert
# copies all of it.
xdotool key shift+Tab
head -c 5000 /dev/zero | tr '\0' x >"$work/longest"
xclip -selection clipboard -i "$work/longest" >/dev/null 2>&1
xdotool key ctrl+a ctrl+v Return
box=$("$x11_window" wait pairfield 10) || fail "no error box for the longest text"
expect_on_screen "$box" ""
xdotool windowfocus --sync "$box"
clipboard_after ctrl+Insert >"$work/copied"
{ printf "'"; cat "$work/longest"; printf "' is not a valid floating point value."; } >"$work/expected"
cmp -s "$work/expected" "$work/copied" || fail "the box copied $(wc -c <"$work/copied") bytes"
close_box "$box"

# Ten megabytes pasted on one line: refused at once, with its length, the field unchanged.
head -c 10485760 /dev/zero | tr '\0' 7 >"$work/ten-megabytes"
xclip -selection clipboard -i "$work/ten-megabytes" >/dev/null 2>&1
xdotool key End ctrl+v
box=$("$x11_window" wait pairfield 10) || fail "no box refusing ten megabytes"
xdotool windowfocus --sync "$box"
refusal=$(clipboard_after ctrl+c)
grep -q '^Текст длиной 10[^0-9]*485[^0-9]*760 знаков не вставлен: .*Поле не изменилось\.$' <<<"$refusal" ||
    fail "the refusal reads [$refusal]"
close_box "$box"
clipboard_after ctrl+a ctrl+c >"$work/field"
cmp -s "$work/field" "$work/longest" || fail "the refused paste changed the field"

# Hostile texts: each box stays within the screen with OK in view, copies the text exactly,
# and comes back when the window manager minimises it, the window with it.
printf '1%4998sx' '' >"$work/blanks" # as long as a field holds
printf '\xe2\x80\x8f1,5' >"$work/right-to-left-mark"
printf '1,5 \xe2\x80\xaeevil' >"$work/right-to-left-override"
printf '\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 12' >"$work/hebrew"
printf '\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 1,5' >"$work/arabic"
printf '1\x002\x07x\x1b' >"$work/controls"
printf '1\xcc\x81,5' >"$work/combining-mark"
for payload in blanks right-to-left-mark right-to-left-override hebrew arabic controls combining-mark; do
    xdotool windowfocus --sync "$window"
    xclip -selection clipboard -i "$work/$payload" >/dev/null 2>&1
    xdotool key ctrl+a ctrl+v Return
    box=$("$x11_window" wait pairfield 10) || fail "no error box for $payload"
    expect_on_screen "$box" "$payload: "
    xdotool windowfocus --sync "$box"
    clipboard_after ctrl+c >"$work/copied"
    { printf "'"; cat "$work/$payload"; printf "' is not a valid floating point value."; } >"$work/expected"
    cmp -s "$work/expected" "$work/copied" || fail "$payload: the box copied $(od -c "$work/copied" | head -3)"
    xdotool windowminimize "$box"
    for _ in $(seq 100); do
        xwininfo -id "$box" | grep -q IsViewable && xwininfo -id "$window" | grep -q IsViewable && break
        sleep 0.05
    done
    xwininfo -id "$box" | grep -q IsViewable || fail "$payload: the box stays minimised"
    xwininfo -id "$window" | grep -q IsViewable || fail "$payload: the window stays minimised"
    xdotool windowfocus --sync "$box"
    close_box "$box"
done

"$x11_window" close "$window"
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "exit code $status after closing the window"
echo "window manager end to end: passed"
