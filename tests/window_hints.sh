#!/usr/bin/env bash
# The window as a window manager sees it under X11: the program started on an X
# server of the test's own, and its window's properties read with xprop. It is an
# ordinary top-level window, which task bars and window switchers list: of the normal
# type, transient for no other window, and asking to be left out of nothing. It has
# the fixed size of its client area, a close button and no minimise or maximise
# button, its name, its class and its icon.
#   window_hints.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/servers.sh"

for tool in Xvfb xwininfo xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/setup.sh --test installs it)"
done

start_xvfb
unset WAYLAND_DISPLAY

QT_QPA_PLATFORM=xcb "$program" >"$scratch/program.log" 2>&1 &
pids+=($!)

# The window is the one that carries the program's class; it is listed once mapped.
window=
for _ in $(seq 100); do
    window=$(xwininfo -root -tree | awk '/"Tavola degli elementi": \("tavola" / { print $1; exit }')
    [[ -n $window ]] && break
    kill -0 "${pids[1]}" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
    sleep 0.1
done
[[ -n $window ]] || fail "no window of the program appeared within 10 seconds"

# property NAME: the value xprop reads, without the type, on one line.
property() {
    xprop -id "$window" -notype "$1" | sed -E "s/^$1( =|:)[[:space:]]*//" | tr '\n\t' '  ' | sed 's/ *$//'
}

[[ $(property WM_NAME) == '"Tavola degli elementi"' ]] || fail "the window's name is $(property WM_NAME)"
[[ $(property WM_CLASS) == '"tavola", "Tavola degli elementi"' ]] || fail "the window's class is $(property WM_CLASS)"
[[ $(property _NET_WM_WINDOW_TYPE) == _NET_WM_WINDOW_TYPE_NORMAL ]] \
    || fail "the window's type is $(property _NET_WM_WINDOW_TYPE)"
[[ $(property WM_TRANSIENT_FOR) == *"not found"* ]] || fail "the window is transient for $(property WM_TRANSIENT_FOR)"
[[ $(property _NET_WM_STATE) != *SKIP* ]] || fail "the window asks to be left out: $(property _NET_WM_STATE)"

hints=$(property WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 320 by 334"*"maximum size: 320 by 334"* ]] \
    || fail "the window's size is not fixed at 320 by 334: $hints"

# The Motif hints: flags, functions, decorations. Functions: minimise 8, maximise 16,
# close 32; decorations: minimise 32, maximise 64.
read -r flags functions decorations _ <<<"$(property _MOTIF_WM_HINTS | tr -d ,)"
[[ -n ${decorations-} ]] || fail "the window gives no Motif hints"
((flags & 1 && flags & 2)) || fail "the Motif hints set neither functions nor decorations: $flags"
((!(functions & 8) && !(functions & 16))) || fail "the window offers to be minimised or maximised: $functions"
((functions & 32)) || fail "the window offers no close: $functions"
((!(decorations & 32) && !(decorations & 64))) || fail "the window asks for a minimise or maximise button: $decorations"

# The icon at its own size alone, which costs the program's memory least; the
# desktop scales it, or takes the theme's.
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[[ $icons == "Icon (48 x 48) " ]] || fail "the window's icons are not one of 48 by 48: ${icons:-none}"
echo "window_hints: the window's properties pass"
