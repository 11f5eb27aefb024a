#!/usr/bin/env bash
# Builds what is needed and runs the whole test suite; needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)"
