#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, and makes the C
# library locales the tests run under; only what is missing, so a second run costs a
# few look-ups. With --bench, also what the benchmarks need (scripts/bench.sh).
set -euo pipefail

needed=(
    g++            # the compiler
    make
    cmake
    clang-format   # formats the sources by .clang-format (scripts/format.sh)
    qt6-base-dev   # Qt 6 Widgets and Qt Test, with the offscreen platform plugin
    qt6-translations-l10n  # Qt's own texts in Italian, built into the program
    libxcb1-dev    # to keep the window out of the task bar under X11
    fonts-liberation  # Liberation Sans: Arial's metrics, our stand-in for MS Sans Serif
    locales        # the C library's locales the number tests also run under
    qt6-svg-dev    # the tests draw the installed scalable icon
    desktop-file-utils  # desktop-file-validate, for the installed desktop entry
    appstream      # appstreamcli, for the installed metainfo
    dpkg-dev       # dpkg-shlibdeps, which finds the package's library dependencies
    file           # CPack finds the programs to strip and inspect with it
    lintian        # Debian's checks of the built package
    xvfb           # an X server of its own for the screen reader's test
    dbus-daemon    # with a D-Bus session of its own,
    at-spi2-core   # whose accessibility bus and registry the reader talks to,
    python3-pyatspi  # through the AT-SPI client library that screen readers use
    procps         # pgrep and ps, to end the buses' children with the test
    clang          # the fuzzers' compiler (scripts/fuzz.sh)
    libclang-rt-14-dev  # libFuzzer and the sanitizers' runtime for clang
)
test_locales=(en_US de_DE it_IT)
if [[ ${1-} == --bench ]]; then
    needed+=(
        xvfb                # the X server the benchmarks run the programs on
        valgrind            # callgrind, for instruction counts
        libxcb-damage0-dev  # to see from outside when a window has been drawn
        libxcb-xtest0-dev   # to click in a window from outside
    )
fi

missing=()
for package in "${needed[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done

as_root=()
if ((EUID != 0)); then
    as_root=(sudo)
fi

# apt-get names each package as it downloads, unpacks and sets it up, which on a
# fresh machine takes minutes.
if ((${#missing[@]} > 0)); then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

installed_locales=$(locale -a)
for name in "${test_locales[@]}"; do
    if ! grep -qx "$name.utf8" <<<"$installed_locales"; then
        echo "setup: making the locale $name.UTF-8"
        "${as_root[@]}" localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
    fi
done
