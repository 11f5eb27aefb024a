#!/usr/bin/env bash
# Checks first that the sources are formatted by .clang-format (scripts/format.sh
# formats them), then builds what is needed and runs the whole test suite twice: as
# the program is built for use, then built with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report (a bad access, a leak, undefined
# behaviour) fails the test that meets it; a short run of the fuzzers comes between
# the two, so CTest's summary closes the run. Needs no display. Installs what the
# tests need and is missing first; builds and runs JOBS jobs at once (all processors
# unless set).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --test
scripts/format.sh --check
scripts/build.sh
(cd build && ctest --output-on-failure --parallel "${JOBS:-$(nproc)}")
scripts/fuzz.sh
scripts/build.sh --sanitize
(cd build-sanitize && ctest --output-on-failure --parallel "${JOBS:-$(nproc)}")
