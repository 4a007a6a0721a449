#!/usr/bin/env bash
# Starts the program on a private Xvfb server, presses both buttons, reads
# the windows' properties as a taskbar does, then closes the main window as a
# window manager would: the process must end with status 0 although the
# dialog and the strategy window are still open.
#   smoke_x11.sh PROGRAM CLOSE_WINDOW_HELPER DESKTOP_ENTRY
set -euo pipefail
program=$1
close_window=$2
desktop_entry=$3
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Xvfb picks a free display number and writes it to the pipe. Without
# -noreset the server resets whenever its last client leaves, and drops any
# client that connects meanwhile: xdotool's polls below would then, now and
# then, leave the program unable to connect as it starts.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Polls every 20 ms for up to 20 s (xdotool's own --sync waits in 0.5 s steps),
# and gives up at once if the program has ended.
find_window() {
    local id
    for _ in $(seq 1000); do
        kill -0 "$program_pid" 2>/dev/null || return 1
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.02
    done
    return 1
}

start=$(date +%s%N)
"$program" &
program_pid=$!
main=$(find_window 'Log-optimální sázení') || fail "the main window did not appear"
shown=$(date +%s%N)
[ "$(xdotool getwindowname "$main")" = "Log-optimální sázení" ] || fail "wrong title"
read -r _ rss _ < <(grep VmRSS "/proc/$program_pid/status")
echo "main window shown after $(( (shown - start) / 1000000 )) ms; resident memory ${rss} kB"

eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "main window is ${WIDTH}x${HEIGHT}"

# Press the buttons from the keyboard: focus starts in the tree view, and Tab
# walks down to "Přidej možnost", then "Najdi strategii".
xdotool windowfocus --sync "$main" key Tab space
dialog=$(find_window 'Nová možnost') || fail "the new-option dialog did not open"
xdotool windowfocus --sync "$main" key Tab space
strategy=$(find_window 'Log-optimální strategie') || fail "the strategy window did not open"

# Both open over the upper part of the main window, the dialog at its left
# edge and the strategy window at its right, clear of the buttons below the
# tree, so that either button can be clicked again.
eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X main_y=$Y main_right=$((X + WIDTH)) main_middle=$((Y + HEIGHT / 2))
eval "$(xdotool getwindowgeometry --shell "$dialog")"
[ "$X" = "$main_x" ] && [ "$Y" -ge "$main_y" ] && [ $((Y + HEIGHT)) -le "$main_middle" ] ||
    fail "the dialog at ($X,$Y) is not over the upper left of the main window at ($main_x,$main_y)"
eval "$(xdotool getwindowgeometry --shell "$strategy")"
[ $((X + WIDTH)) = "$main_right" ] && [ "$Y" -ge "$main_y" ] && [ $((Y + HEIGHT)) -le "$main_middle" ] ||
    fail "the strategy window at ($X,$Y) is not over the upper right of the main window"
echo "dialog and strategy window over the tree, clear of the buttons"

# A second dialog opened while the first is open does not cover it: it is
# cascaded down and to the right.
xdotool windowfocus --sync "$main" key shift+Tab space
for _ in $(seq 1000); do
    [ "$(xdotool search --onlyvisible --name '^Nová možnost$' | wc -l)" -ge 2 ] && break
    sleep 0.02
done
mapfile -t dialogs < <(xdotool search --onlyvisible --name '^Nová možnost$')
[ "${#dialogs[@]}" -eq 2 ] || fail "the second dialog did not open"
eval "$(xdotool getwindowgeometry --shell "${dialogs[0]}")"
first_x=$X first_y=$Y
eval "$(xdotool getwindowgeometry --shell "${dialogs[1]}")"
[ "$X" != "$first_x" ] && [ "$Y" != "$first_y" ] || fail "two dialogs at one spot ($X,$Y)"
echo "dialogs at ($first_x,$first_y) and ($X,$Y)"

# A taskbar matches the window class to the desktop entry's StartupWMClass
# and shows the window's icon; the dialog and the strategy window are
# transient for the main window, which a window manager keeps them above.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
for window in "$main" "$dialog" "$strategy"; do
    xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" ||
        fail "window class $(xprop -id "$window" WM_CLASS) instead of $wm_class"
    # xprop reads a few kilobytes of a property unless told more: an icon needs its -len.
    xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -q "Icon (256 x 256)" || fail "a window without its icon"
done
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'; }
[ "$(( $(transient_for "$dialog") ))" = "$(( main ))" ] || fail "the dialog is not transient for the main window"
[ -z "$(transient_for "$main")" ] || fail "the main window is transient"
[ "$(( $(transient_for "$strategy") ))" = "$(( main ))" ] || fail "the strategy window is not transient for the main window"
echo "window class $wm_class, icons, and the dialog and strategy window transient for the main window"

"$close_window" "$main"
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end when its main window closed"
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "1 passed, 0 failed"
