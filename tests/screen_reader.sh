#!/usr/bin/env bash
# The running program read by a real AT-SPI client: starts a private X server and a
# private D-Bus session, whose accessibility bus and registry come up on demand, opens
# the program there with its accessibility on, and lets tests/screen_reader.py read and use
# the tree. With --orca, Orca itself runs there first, speaking through a speech
# server that makes no sound, and tests/orca.py checks what Orca says. With --alone,
# the program is a test program that runs there, with the accessibility bus up, by
# itself, with the arguments given. Everything it starts ends with it. Skips (exit
# 77) when a tool it needs is missing (scripts/setup.sh installs them all), and with
# --orca when another Orca of the user runs or another run keeps Orca too long.
#   screen_reader.sh PROGRAM [--orca | --alone ARGUMENT...]
set -euo pipefail
program=$1
orca=${2:-}
# Orca says its own words, and the accessibility tools name roles, untranslated,
# whatever the caller's language (LANGUAGE, which GNU gettext reads before LC_ALL,
# unset); the program speaks Italian in any locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
alone=false
if [[ $orca == --alone ]]; then
    alone=true
    orca=
fi
client=$(dirname "$0")/screen_reader.py
[[ -z $orca ]] || client=$(dirname "$0")/orca.py
# Debian's own Python, which python3-pyatspi installs into.
python=/usr/bin/python3

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in Xvfb taskset dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done
[[ -x $python ]] && "$python" -c 'import pyatspi' 2>/dev/null || skip "$python cannot import pyatspi"
if [[ -n $orca ]]; then
    for tool in orca speech-dispatcher script; do
        command -v "$tool" >/dev/null || skip "$tool is missing"
    done
    "$python" -c 'import speechd' 2>/dev/null || skip "$python cannot import speechd (python3-speechd)"
fi

scratch=$(mktemp -d)
pids=()
# The buses start the accessibility bus and the registry as their children.
descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        descendants "$child"
        echo "$child"
    done
}
running() {
    local pid
    for pid in "$@"; do
        [[ $(ps -o stat= -p "$pid" 2>/dev/null) == [^Z]* ]] && return 0
    done
    return 1
}
cleanup() {
    local started=() pid
    for pid in "${pids[@]}"; do
        started+=($(descendants "$pid") "$pid")
    done
    kill "${started[@]}" 2>/dev/null || true
    for _ in $(seq 50); do
        running "${started[@]}" || break
        sleep 0.1
    done
    kill -KILL "${started[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Waits, ten seconds at most, for a tool to write what it tells once it is ready.
written() {
    for _ in $(seq 100); do
        [[ -s $1 ]] && return 0
        sleep 0.1
    done
    return 1
}

# Sockets and settings stay in the scratch folder, away from any desktop of the user.
export XDG_RUNTIME_DIR=$scratch/run HOME=$scratch/home GSETTINGS_BACKEND=memory
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

# The X server and the program take turns on one processor, as on a computer with a
# single one or with all of them busy: Qt then reads most of the X server's repeats of
# a key held down as a release and a press of their own, and the program has to tell
# them from the key let go. It is one of the processors this test may use, taken at
# random so that runs side by side spread over them.
processor=$("$python" -c 'import os, random; print(random.choice(sorted(os.sched_getaffinity(0))))')
# Xvfb picks a free display and writes its number once it takes connections; with
# -noreset it stays as it is when its last client leaves, rather than starting afresh
# and dropping a client that is still connecting.
taskset -c "$processor" Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 640x480x24 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
pids+=($!)
written "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(cat "$scratch/display")

# The session bus starts the accessibility bus when the program or the client asks
# for it, with this environment.
dbus-daemon --session --nofork --nopidfile --address="unix:dir=$XDG_RUNTIME_DIR" \
    --print-address=3 3>"$scratch/bus" >"$scratch/dbus.log" 2>&1 &
pids+=($!)
written "$scratch/bus" || fail "the session bus did not start: $(cat "$scratch/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS

if [[ -n $orca ]]; then
    # Orca keeps to one instance for each user: it will not start while another runs,
    # and with --replace it kills the others. So the test waits for any other run of
    # it to end, and leaves alone an Orca it did not start, the user's own included.
    exec 9>"${TMPDIR:-/tmp}/tavola-orca-$(id -u).lock"
    flock --wait 120 9 || skip "another run of this test kept Orca for two minutes"
    # An Orca that another run has just ended may stay a zombie for a moment, until
    # init reaps it, and Orca 43 will not start while it finds one: the test waits for
    # it to go, ten seconds at most.
    for _ in $(seq 100); do
        mapfile -t others < <(pgrep -u "$(id -u)" -x orca || true)
        ((${#others[@]})) || break
        if running "${others[@]}"; then
            skip "an Orca of this user is running, which this test would have to stop"
        fi
        sleep 0.1
    done
    ((${#others[@]} == 0)) || skip "an Orca of this user that has ended is not reaped, and Orca would not start"
    # A speech server of its own whose one voice runs a command that does nothing and
    # whose sound goes to libao's null driver, so that it needs no sound card; Orca
    # finds it on its socket under XDG_RUNTIME_DIR, once the server has made it.
    mkdir -p "$scratch/speech/modules"
    printf '%s\n' 'AddModule "silent" "sd_generic" "silent.conf"' 'DefaultModule silent' 'AudioOutputMethod "libao"' \
        >"$scratch/speech/speechd.conf"
    echo default_driver=null >"$HOME/.libao"
    printf '%s\n' 'GenericExecuteSynth "true"' 'AddVoice "en" "MALE1" "silent"' 'AddVoice "it" "MALE1" "silent"' \
        >"$scratch/speech/modules/silent.conf"
    speech-dispatcher --run-single --timeout 0 --config-dir "$scratch/speech" --log-dir "$scratch" \
        >"$scratch/speech.log" 2>&1 9>&- &
    pids+=($!)
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break
        sleep 0.1
    done
    [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] ||
        fail "the speech server did not start: $(cat "$scratch/speech.log")"
    # Orca's settings are its defaults but one: it says the place of a list's item in
    # the list ("2 of 10"), as its user can ask in its preferences. Orca 51 reads its
    # preferences from GSettings, kept in memory here, and not from this file.
    mkdir -p "$HOME/.local/share/orca"
    echo '{"general": {}, "pronunciations": {}, "keybindings": {}, "profiles": {"default":' \
        '{"profile": ["Default", "default"], "enablePositionSpeaking": true}}}' \
        >"$HOME/.local/share/orca/user-settings.conf"
    # Orca writes its log as it goes only to a terminal, so it gets one; its lines
    # "SPEECH OUTPUT:" are what it says. It starts before the program, so that it
    # follows the program's window as soon as the window takes the keyboard.
    script --quiet --flush --command "orca --debug-file=/dev/stdout" "$scratch/orca.log" \
        </dev/null >/dev/null 2>&1 9>&- &
    pids+=($!)
    export ORCA_LOG=$scratch/orca.log
    for _ in $(seq 200); do
        grep -qs "SPEECH OUTPUT: 'Screen reader on." "$ORCA_LOG" && break
        sleep 0.1
    done
    grep -qs "SPEECH OUTPUT: 'Screen reader on." "$ORCA_LOG" || fail "Orca did not start: $(tail -5 "$ORCA_LOG")"
fi

if $alone; then
    # Qt takes accessibility on once the accessibility bus is there, which a client
    # starts by asking for its address.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
        fail "the accessibility bus did not start"
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 taskset -c "$processor" "$program" "${@:3}" 9>&-
    exit
fi

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 taskset -c "$processor" "$program" \
    >"$scratch/program.log" 2>"$scratch/program.err" 9>&- &
pids+=($!)

# -B: importing screen_reader.py leaves no compiled copy in the source tree.
if ! timeout 240 "$python" -B "$client"; then
    echo "--- the program said:" >&2
    cat "$scratch/program.log" "$scratch/program.err" >&2
    if [[ -n $orca ]]; then
        echo "--- Orca said:" >&2
        grep -a "SPEECH OUTPUT:" "$ORCA_LOG" >&2 || true
        # "script" notes how Orca ended. Killed, it was stopped from outside: an Orca
        # started elsewhere with --replace kills every other Orca of its user, and the
        # program had no part in it.
        ended=$(grep -ao 'COMMAND_EXIT_CODE="[0-9]*"' "$ORCA_LOG" || true)
        [[ $ended != 'COMMAND_EXIT_CODE="137"' ]] ||
            skip "Orca was killed during the test, as another Orca started with --replace does"
        [[ -z $ended ]] || echo "--- Orca ended during the test: $ended" >&2
    fi
    exit 1
fi
# A user who starts the program from a terminal, a screen reader running, sees nothing
# there from it.
if [[ -s $scratch/program.err ]]; then
    echo "--- the program wrote on its standard error ($(wc -l <"$scratch/program.err") lines):" >&2
    sort "$scratch/program.err" | uniq -c | sort -rn | head -20 >&2
    exit 1
fi
