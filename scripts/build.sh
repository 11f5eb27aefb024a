#!/usr/bin/env bash
# Installs what is missing, configures once and builds: in build/, with Debian's
# build flags as dpkg-buildflags gives them with every hardening feature on (the
# stack protector, fortified functions, relocations made read-only and bound at
# start-up, a position-independent program); with --sanitize
# in build-sanitize/, where everything is built with AddressSanitizer and
# UndefinedBehaviorSanitizer; with --fuzz in build-fuzz/, where clang builds the
# fuzzers (scripts/fuzz.sh). It builds the targets named (scripts/run.sh names only
# the program), or else the program, its tests and its benchmark builds, with JOBS
# jobs at once (all processors unless set).
#   build.sh [--sanitize | --fuzz] [TARGET...]
# Each step it takes says so; a build with nothing to do prints nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

directory=build
options=()
environment=()
debian_flags=true
setup=()
targets=()
for argument in "$@"; do
    case $argument in
    --sanitize)
        directory=build-sanitize
        options=(-DTAVOLA_SANITIZE=ON)
        debian_flags=false
        ;;
    --fuzz)
        directory=build-fuzz
        options=(-DTAVOLA_FUZZ=ON)
        environment=(CXX=clang++)
        debian_flags=false
        setup=(--fuzz)
        ;;
    *) targets+=(--target "$argument") ;;
    esac
done

scripts/setup.sh "${setup[@]}"
if [[ ! -f $directory/CMakeCache.txt ]]; then
    echo "build: configuring $directory/"
    if $debian_flags; then
        # CMake reads no CPPFLAGS, so they go with the compiler's flags, as debhelper does.
        export DEB_BUILD_MAINT_OPTIONS="hardening=+all ${DEB_BUILD_MAINT_OPTIONS-}"
        environment+=("CXXFLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
            "LDFLAGS=$(dpkg-buildflags --get LDFLAGS)")
    fi
    env "${environment[@]}" cmake -S . -B "$directory" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
fi

# CMake reports every target it looks at, built or not, and runs Qt's code generator
# on each; those lines are left out, so what shows is what is built, with its share
# of the whole build.
looked_at='^\[ *[0-9]+%\] (Built target|Automatic MOC and UIC for target) '
announced=false
cmake --build "$directory" --parallel "${JOBS:-$(nproc)}" "${targets[@]}" | while IFS= read -r line; do
    [[ $line =~ $looked_at ]] && continue
    if ! $announced; then
        echo "build: building in $directory/"
        announced=true
    fi
    printf '%s\n' "$line"
done
