#!/usr/bin/env bash
# The program as a native Wayland client, under a real compositor of the test's own:
# sway on its headless backend, which draws in memory, read through its IPC (swaymsg),
# typed to through its virtual keyboard (wtype) and photographed (grim). Started as a
# Wayland desktop starts it, with only WAYLAND_DISPLAY named, the program opens its
# window at its fixed size, which sway therefore floats, with its title and its desktop
# file's id as its application id; it takes the keyboard, and at each step of
# the table below, keys typed through the compositor, zoom keys included, the window
# shows the same pixels as the screenshot tool draws on Qt's offscreen platform. It writes nothing on its standard error. On a desktop with
# both displays, where Qt's Wayland plugin is missing, it opens on X11 without Qt's
# warning about the plugin.
#   wayland.sh PROGRAM SCREENSHOT_TOOL QT_PLUGINS
set -euo pipefail
program=$1 screenshot=$2 plugins=$3
source "$(dirname "$0")/servers.sh"
source "$(dirname "$0")/without_wayland_plugin.sh"

for tool in sway swaymsg wtype grim python3 Xvfb xwininfo; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/setup.sh --test installs it)"
done
compgen -G "$plugins/platforms/*wayland*" >/dev/null \
    || fail "Qt's Wayland plugin is not in $plugins (bash scripts/setup.sh --test installs qt6-wayland)"

# Sway will not run as root: there it runs as nobody, in a runtime folder of its own,
# and the clients, root's, reach its socket by its full path.
compositor_runtime=$scratch/compositor
program_runtime=$scratch/program
mkdir -m 700 "$compositor_runtime" "$program_runtime"
as_compositor=()
if ((EUID == 0)); then
    chmod o+x "$scratch"
    chown nobody "$compositor_runtime"
    as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# Sway keeps a floating window's corner where it first centred it; its output holds
# the window zoomed to 125 % from there.
cat >"$scratch/sway.conf" <<'EOF'
output * resolution 800x600 position 0 0
xwayland disable
EOF
XDG_RUNTIME_DIR=$compositor_runtime WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_compositor[@]}" sway -c "$scratch/sway.conf" >"$scratch/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    compgen -G "$compositor_runtime/sway-ipc.*" >/dev/null && compgen -G "$compositor_runtime/wayland-*.lock" >/dev/null \
        && break
    kill -0 "${pids[0]}" 2>/dev/null || fail "sway ended: $(cat "$scratch/sway.log")"
    sleep 0.1
done
lock=$(compgen -G "$compositor_runtime/wayland-*.lock") || fail "sway did not start: $(cat "$scratch/sway.log")"
WAYLAND_DISPLAY=${lock%.lock}
SWAYSOCK=$(compgen -G "$compositor_runtime/sway-ipc.*")
export WAYLAND_DISPLAY SWAYSOCK
unset DISPLAY QT_QPA_PLATFORM

# A keyboard held for the whole test: the seat has one before the program starts, as a
# desktop's has, so the program binds it at once and a key typed later is never lost
# while a keyboard appears.
wtype -s 3600000 2>/dev/null &
pids+=($!)

XDG_RUNTIME_DIR=$program_runtime XDG_SESSION_TYPE=wayland "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

# window: the program's window as sway lists it, "APP_ID|TITLE|WIDTH|HEIGHT|X,Y|FOCUSED|FLOATING",
# where X,Y is where its content lies on the screen; nothing while there is none.
window() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("pid") == int(sys.argv[1]):
        rect, inside = node["rect"], node["window_rect"]
        print("{}|{}|{}|{}|{},{}|{}|{}".format(node["app_id"], node["name"], inside["width"], inside["height"],
              rect["x"] + inside["x"], rect["y"] + inside["y"], node["focused"], floating))
    for child in node.get("nodes", []):
        walk(child, floating)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin), False)' "$program_pid"
}

seen=
for _ in $(seq 100); do
    seen=$(window)
    [[ -n $seen ]] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$scratch/program.log")"
    sleep 0.1
done
[[ -n $seen ]] || fail "no window of the program appeared within 10 seconds"
IFS='|' read -r app_id title width height place focused floating <<<"$seen"
[[ $app_id == io.github.tavolaelementi.tavola ]] || fail "the window's application id is $app_id"
[[ $title == "Tavola degli elementi" ]] || fail "the window's title is $title"
[[ ${width}x$height == 320x334 ]] || fail "the window is ${width}x$height, not 320x334"
[[ $floating == True ]] || fail "sway tiles the window, which it floats only when its size is fixed"
[[ $focused == True ]] || fail "the window does not have the focus"

# shows KEYS RATIO VIEW ZOOM: after KEYS, wtype's arguments, typed through the
# compositor, the window's content, at the size and place sway gives it, shows within
# five seconds the same pixels as the screenshot tool draws offscreen of VIEW at that
# device pixel ratio and zoom.
shows() {
    local keys=$1 ratio=$2 view=$3 zoom=$4
    local drawn=$scratch/$view-$ratio-$zoom-offscreen.ppm grabbed=$scratch/$view-$ratio-$zoom-wayland.ppm
    [[ -z $keys ]] || wtype $keys
    "$screenshot" "$drawn" "$ratio" "$view" "$zoom" 2>/dev/null \
        || fail "the screenshot tool failed on $view at $ratio and $zoom %"
    for _ in $(seq 50); do
        IFS='|' read -r _ _ width height place _ <<<"$(window)"
        grim -t ppm -g "$place ${width}x$height" "$grabbed"
        cmp -s "$drawn" "$grabbed" && return 0
        sleep 0.1
    done
    fail "after '$keys' the window is not drawn as $view is offscreen at $ratio and $zoom %"
}

# Each row: the keys typed, then the ratio, the view and the zoom the window shows
# after them; Ctrl++ and Ctrl+- zoom the window, which sway then shows at its new size.
steps=(
    "|1 table 100"
    "-M shift -k Tab -m shift -k Down -k Down -k Right|1 keyboard 100"
    "-M ctrl -k plus -m ctrl|1 keyboard 125"
    "-M ctrl -k minus -m ctrl|1 keyboard 100"
)
for step in "${steps[@]}"; do
    read -r ratio view zoom <<<"${step#*|}"
    shows "${step%|*}" "$ratio" "$view" "$zoom"
done
# Each wtype is a virtual keyboard that goes when it has typed. When one goes, sway
# 1.10 (wlroots 0.18, Debian 13) tells the program that the seat's keyboard has no
# keymap, the protocol's format 0, and Qt 6.8 warns of it: that line is the test's own
# keyboards coming and going, which a desktop's do not. Anything else the program
# writes fails the test.
written=$(grep -vx 'qt.qpa.wayland: unknown keymap format: 0' "$scratch/program.log" || true)
[[ -z $written ]] || fail "the program wrote on Wayland: $written"

# Both displays and no Wayland plugin: Qt passes over Wayland to X11, and says nothing.
start_xvfb
without=$(without_wayland_plugin "$program" "$plugins" "$scratch/without-wayland")
XDG_RUNTIME_DIR=$program_runtime XDG_SESSION_TYPE=wayland "$without" >"$scratch/on-x11.log" 2>&1 &
pids+=($!)
mapped=
for _ in $(seq 100); do
    mapped=$(xwininfo -root -tree | grep -c '"Tavola degli elementi": ("tavola" ' || true)
    ((mapped > 0)) && break
    kill -0 "${pids[-1]}" 2>/dev/null || fail "the program without Qt's Wayland plugin ended: $(cat "$scratch/on-x11.log")"
    sleep 0.1
done
((mapped > 0)) || fail "without Qt's Wayland plugin no window appeared on X11 within 10 seconds"
[[ ! -s $scratch/on-x11.log ]] || fail "without Qt's Wayland plugin the program wrote: $(cat "$scratch/on-x11.log")"
echo "wayland: the window passes under sway and on X11 beside it"
