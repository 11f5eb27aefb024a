#!/usr/bin/env bash
# Lays the program out as `cmake --install` installs it, under a fresh scratch root
# of its own, where a package would put it under /:
#   install.sh CMAKE BUILD ROOT
set -euo pipefail
cmake=$1 build=$2 root=$3

rm -rf "$root"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr
