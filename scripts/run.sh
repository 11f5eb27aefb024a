#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the program (JOBS
# jobs at once, all processors unless set) and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh tavola
exec build/tavola
