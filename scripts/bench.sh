#!/usr/bin/env bash
# Runs the benchmarks and prints their table (bench/README.md): the program against
# the bare window, both on a private Xvfb with no window manager, in one run.
# Arguments go to the driver: --rounds N (start-up rounds, 15), --only startup,rest,hints,callgrind,events.
# Exit status 1 means a target was missed. The build runs JOBS jobs at once (all
# processors unless set).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --bench
# A build configured before the benchmarks' packages were there configures again and
# builds the driver.
scripts/build.sh >/dev/null

# A program's pages that the build has just written stay dirty in the page cache until
# they are written back, and count meanwhile as the program's own private memory.
sync

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [[ -s $display_file ]] && break
    sleep 0.1
done
[[ -s $display_file ]] || { echo "bench: Xvfb did not start" >&2; exit 2; }

# Debian 13 and later name Qt's core library libqt6core6t64.
qt=$(dpkg-query -W -f='${Version}\n' 'libqt6core6*' | grep -m 1 .)
echo "Qt $qt, Xvfb $(dpkg-query -W -f='${Version}' xvfb)," \
    "$(valgrind --version), $(g++ --version | head -1)"
DISPLAY=":$(head -1 "$display_file")" QT_QPA_PLATFORM=xcb \
    build/bench/benchmarks "$@" build/bench/bare build/bench/plain build/bench/tavola_bench build/bench/event_benchmarks
