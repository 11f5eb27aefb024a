#!/usr/bin/env bash
# The program started as from a terminal: --help and --version answer and end, with
# no display or with one; --zoom takes a step of the zoom and ends with status 2 and
# one Italian line on anything else; with no display to open, none named, none there or one that
# does not answer, it says so in one Italian line and ends with status 1, and where
# Wayland alone leads to the desktop and Qt's Wayland plugin is missing it names the
# plugin's package instead. That the window opens whatever the other arguments, which
# it ignores, is tests/draws_window.sh's to show.
#   command_line.sh PROGRAM VERSION QT_PLUGINS
set -euo pipefail
program=$1 version=$2 plugins=$3
source "$(dirname "$0")/without_wayland_plugin.sh"
source "$(dirname "$0")/servers.sh"

usage='Uso: tavola [--help | --version | --zoom PERCENTUALE]
Apre la tavola periodica interattiva dei 109 elementi in una finestra.
  --help              mostra questo aiuto ed esce
  --version           mostra il nome e la versione del programma ed esce
  --zoom PERCENTUALE  apre la finestra ingrandita: 100, 125, 150, 200, 250, 300 o 400
Nella finestra Ctrl++ e Ctrl+- (o Ctrl con la rotellina del mouse) ingrandiscono e
riducono tutto, Ctrl+0 torna al 100 %.
Ogni altro argomento è ignorato.'
bad_zoom="tavola: --zoom vuole uno di questi ingrandimenti, in percentuale: 100, 125, 150, 200, 250, 300, 400"
no_wayland_plugin="tavola: il desktop grafico è Wayland (WAYLAND_DISPLAY), ma il modulo di Qt per Wayland non è installato: serve il pacchetto qt6-wayland"
no_display="tavola: per aprire la sua finestra il programma ha bisogno di un desktop grafico, ma non ne trova nessuno (né DISPLAY né WAYLAND_DISPLAY portano a uno schermo aperto)"

# ends CASE STATUS STDOUT STDERR ENVIRONMENT... -- ARGUMENTS...: the program, run in
# an environment with no display but the one given, ends within 30 seconds with that
# status and writes exactly those texts.
ends() {
    local case=$1 status=$2 out=$3 err=$4
    shift 4
    local environment=()
    while [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    local ended=0
    timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" "$program" "$@" \
        >"$scratch/out" 2>"$scratch/err" </dev/null || ended=$?
    ((ended == status)) || fail "$case: status $ended, not $status: $(cat "$scratch/err")"
    [[ $(cat "$scratch/out") == "$out" ]] || fail "$case: wrote"$'\n'"$(cat "$scratch/out")"
    [[ $(cat "$scratch/err") == "$err" ]] || fail "$case: wrote on standard error"$'\n'"$(cat "$scratch/err")"
}

ends "help" 0 "$usage" "" -- --help
ends "help with a display" 0 "$usage" "" DISPLAY=:0 -- --help
ends "help among other arguments" 0 "$usage" "" -- scheda.txt --help --version
ends "version" 0 "Tavola degli elementi $version" "" -- --version
ends "version with a display" 0 "Tavola degli elementi $version" "" WAYLAND_DISPLAY=wayland-0 -- --version
ends "no display" 1 "" "$no_display" --
ends "help after a bad zoom" 0 "$usage" "" -- --zoom 175 --help

# --zoom takes one of the steps, and nothing else: the value is checked before the
# display is looked for.
for zoom in 100 125 150 200 250 300 400; do
    ends "zoom $zoom, no display" 1 "" "$no_display" -- --zoom "$zoom"
done
ends "zoom twice, no display" 1 "" "$no_display" -- --zoom 400 --zoom 125
for zoom in 175 0 90 500 -100 200% 200.0 " 200" 0200 duecento ""; do
    ends "zoom '$zoom'" 2 "" "$bad_zoom" DISPLAY=:0 -- --zoom "$zoom"
done
ends "zoom with no value" 2 "" "$bad_zoom" -- --zoom
ends "a bad zoom after a good one" 2 "" "$bad_zoom" -- --zoom 200 --zoom 3
ends "no display, other arguments" 1 "" "$no_display" -- -h --aiuto
ends "no display, empty variables" 1 "" "$no_display" DISPLAY= WAYLAND_DISPLAY= --
ends "no display for X11" 1 "" "$no_display" QT_QPA_PLATFORM=xcb --
ends "no display for Wayland" 1 "" "$no_display" QT_QPA_PLATFORM=wayland --

# A display named where there is none: an X11 display with no server, a Wayland one
# with no compositor (or, where Qt has no Wayland plugin, none to reach it with).
# Qt's English and its abort give way to the same line and status 1.
absent=199
while [[ -e /tmp/.X11-unix/X$absent ]]; do
    ((++absent))
done
runtime=$scratch/runtime
mkdir -m 700 "$runtime"
ends "X11 display with no server" 1 "" "$no_display" DISPLAY=:$absent --
ends "X11 display with no server, for X11" 1 "" "$no_display" DISPLAY=:$absent QT_QPA_PLATFORM=xcb --
ends "X11 display with no server, other arguments" 1 "" "$no_display" DISPLAY=:$absent -- -platform offscreen
ends "Wayland display with no compositor" 1 "" "$no_display" XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=wayland-$absent --
ends "Wayland display in a Wayland session" 1 "" "$no_display" XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=wayland-$absent XDG_SESSION_TYPE=wayland --
ends "Wayland display, for Wayland" 1 "" "$no_display" XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=wayland-$absent QT_QPA_PLATFORM=wayland --
ends "both displays, neither there" 1 "" "$no_display" XDG_RUNTIME_DIR="$runtime" DISPLAY=:$absent \
    WAYLAND_DISPLAY=wayland-$absent "QT_QPA_PLATFORM=wayland;xcb" --
ends "a platform Qt has no plugin for" 1 "" "$no_display" DISPLAY=:$absent QT_QPA_PLATFORM=mir --

# A Wayland socket that is there but answers nothing: the socket a compositor left as
# it ended, which refuses the connection, and one that takes it and never speaks, which
# the program gives up on after ten seconds. Both reach Qt's Wayland plugin.
compgen -G "$plugins/platforms/*wayland*" >/dev/null \
    || fail "Qt's Wayland plugin is not in $plugins (bash scripts/setup.sh --test installs qt6-wayland)"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-gone"
python3 -c 'import signal, socket, sys
listening = socket.socket(socket.AF_UNIX)
listening.bind(sys.argv[1])
listening.listen()
signal.pause()' "$runtime/wayland-silent" &
pids+=($!)
for ((poll = 0; poll < 100; ++poll)); do
    [[ -S $runtime/wayland-silent ]] && break
    sleep 0.05
done
ends "Wayland socket of a compositor that has gone" 1 "" "$no_display" XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=wayland-gone --
ends "Wayland compositor that does not answer" 1 "" "$no_display" XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=wayland-silent --

# Where Qt's Wayland plugin is missing, a Wayland display that is the only way to the
# desktop calls for the plugin, there or not; with an X11 display named too, Qt would
# have gone there, and its absence is what the program says.
program=$(without_wayland_plugin "$program" "$plugins" "$scratch/without-wayland")
ends "Wayland display, no Wayland plugin" 1 "" "$no_wayland_plugin" XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=wayland-$absent --
ends "Wayland display in a Wayland session, no Wayland plugin" 1 "" "$no_wayland_plugin" \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-$absent XDG_SESSION_TYPE=wayland --
ends "Wayland display, for Wayland alone, no Wayland plugin" 1 "" "$no_wayland_plugin" \
    XDG_RUNTIME_DIR="$runtime" DISPLAY=:$absent WAYLAND_DISPLAY=wayland-$absent QT_QPA_PLATFORM=wayland --
ends "both displays, neither there, no Wayland plugin" 1 "" "$no_display" XDG_RUNTIME_DIR="$runtime" \
    DISPLAY=:$absent WAYLAND_DISPLAY=wayland-$absent --
ends "no display, no Wayland plugin" 1 "" "$no_display" --

echo "command_line: every case passes"
