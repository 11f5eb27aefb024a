#!/usr/bin/env bash
# The program starts and Qt draws its whole window, 320 by 334 pixels, on the
# offscreen platform. It takes no command line and never ends by itself, so it is
# stopped once seen. Run on the program as built, unpacked from the package, or
# installed (autopkgtest).
#   draws_window.sh PROGRAM
set -euo pipefail
program=$1
log=$(mktemp)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' "$program" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
drawn='Drawing QRegion\(0,0 320x334\) of MainWindow\('
for ((poll = 0; poll < 200; ++poll)); do
    grep -qE "$drawn" "$log" && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$log")"
    sleep 0.05
done
grep -qE "$drawn" "$log" || fail "the window was not drawn within 10 seconds: $(tail -5 "$log")"
echo "draws_window: $program draws its window"
