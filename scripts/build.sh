#!/usr/bin/env bash
# Installs what is missing, configures once and builds the program, its tests and
# its benchmark builds: in build/, or with --sanitize in build-sanitize/, where
# everything is built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

directory=build
options=()
if [[ ${1-} == --sanitize ]]; then
    directory=build-sanitize
    options=(-DTAVOLA_SANITIZE=ON)
fi

scripts/setup.sh
if [[ ! -f $directory/CMakeCache.txt ]]; then
    cmake -S . -B "$directory" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
fi
cmake --build "$directory" --parallel "$(nproc)"
