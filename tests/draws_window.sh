#!/usr/bin/env bash
# The program starts and draws its whole window, 320 by 334 pixels, on an X server
# of the test's own, whatever its arguments, and larger at the zoom --zoom asks for,
# up to the largest that fits on the server's screen of 640 by 480 pixels: the window is found as a window
# manager finds it (xwininfo), mapped, and grabbed as a screenshot tool grabs it
# (xwd), until the grab shows the table's colours. It never ends by itself, so it is
# stopped once seen. Run on the program as built, unpacked from the package, or
# installed (autopkgtest).
#   draws_window.sh PROGRAM
set -euo pipefail
program=$1
# The tools' reports are read as they write them untranslated, whatever the
# caller's language (LANGUAGE, which GNU gettext reads before LC_ALL, unset).
export LC_ALL=C.UTF-8
unset LANGUAGE

source "$(dirname "$0")/servers.sh"

for tool in Xvfb xwininfo xwd od; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/setup.sh --test installs it)"
done

start_xvfb
display=$DISPLAY

# The colours of the table's cells, as RRGGBB: orange, yellow, pink and teal.
colours=(ff8000 ffff00 ffc0c0 00c0c0)

# opens CASE SIZE ARGUMENT...: the program, started with those arguments, shows its
# window at that size within 10 seconds, with every colour of the table drawn in it.
opens() {
    local case=$1 expected=$2
    shift 2
    local width=${expected%x*} height=${expected#*x}
    local log=$scratch/${case// /-}.log
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" "$@" >"$log" 2>&1 </dev/null &
    local pid=$!
    pids+=("$pid")
    local window= shown= grab=$scratch/window.xwd
    for ((poll = 0; poll < 200; ++poll)); do
        kill -0 "$pid" 2>/dev/null || fail "$case: the program ended: $(cat "$log")"
        window=$(xwininfo -display "$display" -root -tree | awk '/"Tavola degli elementi": \("tavola" / { print $1; exit }')
        if [[ -n $window ]] && xwininfo -display "$display" -id "$window" | grep -q 'Map State: IsViewable' \
            && xwd -display "$display" -id "$window" -silent >"$grab" 2>/dev/null; then
            # The pixels are the grab's last width x height x 4 bytes, each a 32-bit word
            # whose lower 24 bits are the colour, in the byte order that the grab's
            # header (always big-endian) gives in its eighth word: 0 for the least
            # significant byte first, 1 for the most.
            local order=little
            (($(od -An -tu4 --endian=big -j28 -N4 "$grab") == 1)) && order=big
            shown=$(tail -c $((width * height * 4)) "$grab" | od -An -v -tx4 -w4 --endian=$order | cut -c4- | sort -u)
            local missing=0 colour
            for colour in "${colours[@]}"; do
                grep -qx "$colour" <<<"$shown" || missing=1
            done
            ((missing == 0)) && break
        fi
        sleep 0.05
    done
    [[ -n $window ]] || fail "$case: no window of the program appeared within 10 seconds: $(tail -5 "$log")"
    local size
    size=$(xwininfo -display "$display" -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    [[ $size == "$expected" ]] || fail "$case: the window is $size, not $expected"
    for colour in "${colours[@]}"; do
        grep -qx "$colour" <<<"$shown" || fail "$case: the window was not drawn within 10 seconds (no $colour in it)"
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

opens "no arguments" 320x334
opens "other arguments" 320x334 -h --aiuto -platform xcb scheda.txt
opens "zoom 125" 400x418 --zoom 125
opens "zoom 400, which the screen does not hold" 400x418 --zoom 400
opens "zoom 100 among other arguments" 320x334 scheda.txt --zoom 100
echo "draws_window: $program draws its window"
