#!/usr/bin/env bash
# Builds what is needed and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh >/dev/null
exec build/tavola
