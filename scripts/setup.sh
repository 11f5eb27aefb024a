#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, and only those that
# are missing, so a second run costs a few dpkg look-ups.
set -euo pipefail

needed=(
    g++            # the compiler
    make
    cmake
    qt6-base-dev   # Qt 6 Widgets and Qt Test, with the offscreen platform plugin
    libxcb1-dev    # to keep the window out of the task bar under X11
    fonts-liberation  # Liberation Sans: Arial's metrics, our stand-in for MS Sans Serif
)

missing=()
for package in "${needed[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "setup: installing ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
