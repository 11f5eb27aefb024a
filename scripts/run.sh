#!/usr/bin/env bash
# Builds what the program needs and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh tavola
exec build/tavola
