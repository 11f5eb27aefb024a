#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need, and with
# each option those of one more task; only what is missing, so a second run costs a
# few look-ups. It knows the packages of Debian 12 (bookworm), Debian 13 (trixie) and
# Debian unstable (sid), says which it found, and stops on any other system.
#   setup.sh [--format] [--fuzz] [--package] [--test] [--bench]
#     --format   what scripts/format.sh needs
#     --fuzz     what scripts/fuzz.sh needs
#     --package  what dpkg-buildpackage needs to build the Debian package
#     --test     what scripts/test.sh needs: all three above, the tests' own tools, and
#                the C library locales the number tests also run under
#     --bench    what scripts/bench.sh needs
set -euo pipefail

# The release, and the name of the fuzzing runtime of its own clang: the stable
# releases' clang stays at one version, unstable's moves, and its runtime with it.
os_id=$(. /etc/os-release 2>/dev/null && echo "${ID:-}:${VERSION_CODENAME:-}")
case $os_id:$(cat /etc/debian_version 2>/dev/null || true) in
debian:bookworm:*)
    release="Debian 12 (bookworm)"
    clang_runtime=libclang-rt-14-dev
    ;;
debian:trixie:*)
    release="Debian 13 (trixie)"
    clang_runtime=libclang-rt-19-dev
    ;;
debian:*:*/sid)
    release="Debian unstable (sid)"
    clang_runtime=libclang-rt-dev
    ;;
*)
    echo "setup: this is not a Debian release whose packages setup.sh knows:" \
        "$(. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-an unnamed system}")" >&2
    echo "setup: it knows Debian 12 (bookworm), Debian 13 (trixie) and Debian unstable (sid);" \
        "elsewhere install a C++20 compiler, CMake and Qt 6 (Widgets, Test) and build with CMake" >&2
    exit 1
    ;;
esac

needed=(
    g++            # the compiler
    make
    cmake
    dpkg-dev       # dpkg-buildflags: Debian's build flags, which scripts/build.sh builds with
    qt6-base-dev   # Qt 6 Widgets and Qt Test, with the offscreen platform plugin
    qt6-translations-l10n  # Qt's own texts in Italian, built into the program
    fonts-liberation  # Liberation Sans: Arial's metrics, our stand-in for MS Sans Serif
)
format=(
    clang-format   # formats the sources by .clang-format
    git            # lists the sources to format
)
fuzz=(
    clang          # the fuzzers' compiler
    "$clang_runtime"  # libFuzzer and the sanitizers' runtime for that clang
)
package=(
    build-essential  # what every Debian package's build may take for granted
    debhelper      # debian/rules is dh's
)
tests=(
    qt6-svg-dev    # the tests draw the installed scalable icon
    desktop-file-utils  # desktop-file-validate, for the installed desktop entry
    appstream      # appstreamcli, for the installed metainfo
    lintian        # Debian's checks of the built package
    file           # tells the installed icon's size and whether the packaged program is stripped
    xvfb           # an X server of its own for the window's test and the screen reader's
    qt6-wayland    # Qt's Wayland plugin, for the window's test under a Wayland compositor
    sway           # that compositor, drawing in memory on its headless backend,
    wtype          # typed to through its virtual keyboard
    grim           # and photographed
    x11-utils      # xprop, which reads what the window asks of the window manager
    dbus-daemon    # with a D-Bus session of its own,
    at-spi2-core   # whose accessibility bus and registry the reader talks to,
    python3-pyatspi  # through the AT-SPI client library that screen readers use
    orca           # the screen reader itself, whose speech the Orca test checks,
    speech-dispatcher  # speaking through a speech server (with a voice that makes no sound)
    python3-speechd  # that Orca talks to with this library
    procps         # pgrep and ps, to end the buses' children with the test
    locales        # the C library's locales the number tests also run under
)
bench=(
    xvfb                # the X server the benchmarks run the programs on
    valgrind            # callgrind, for instruction counts
    libxcb-damage0-dev  # to see from outside when a window has been drawn
    libxcb-xtest0-dev   # to click in a window from outside
)
test_locales=()
for option in "$@"; do
    case $option in
    --format) needed+=("${format[@]}") ;;
    --fuzz) needed+=("${fuzz[@]}") ;;
    --package) needed+=("${package[@]}") ;;
    --test)
        needed+=("${format[@]}" "${fuzz[@]}" "${package[@]}" "${tests[@]}")
        test_locales=(en_US de_DE it_IT)
        ;;
    --bench) needed+=("${bench[@]}") ;;
    *)
        echo "setup: unknown option $option" >&2
        exit 2
        ;;
    esac
done

missing=()
for package in "${needed[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" || " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
done

as_root=()
if ((EUID != 0)); then
    as_root=(sudo)
fi

# apt-get names each package as it downloads, unpacks and sets it up, which on a
# fresh machine takes minutes.
if ((${#missing[@]} > 0)); then
    echo "setup: $release: installing ${missing[*]}"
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
