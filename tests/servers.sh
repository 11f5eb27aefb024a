# Sourced by the tests that start servers and programs of their own: a scratch folder
# and the list of what they started, both gone when the test ends; fail, which ends the
# test; and start_xvfb, an X server of the test's own.
scratch=$(mktemp -d)
pids=()
end_what_was_started() {
    kill "${pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap end_what_was_started EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_xvfb: an X server on a display of its own, named in DISPLAY once it answers.
# With -noreset it stays as it is when its last client leaves, rather than starting
# afresh and dropping a client that is connecting meanwhile, as the program does
# while a test's xwininfo comes and goes.
start_xvfb() {
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 640x480x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do
        [[ -s $scratch/display ]] && break
        sleep 0.1
    done
    [[ -s $scratch/display ]] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    export DISPLAY=:$(cat "$scratch/display")
}
