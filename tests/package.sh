#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's machine would take it: what
# it holds, what it depends on, that Debian's own checks find nothing wrong with it,
# that apt would install it with nothing else, and that the program unpacked from it
# starts and draws its window on the offscreen platform.
#   package.sh BUILD WORK INSTALLED
# INSTALLED is the layout `cmake --install` makes, which the package must match.
set -euo pipefail
build=$1 work=$2 installed=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || fail "cpack: $(cat "$work/cpack.log")"
packages=("$work"/*.deb)
((${#packages[@]} == 1)) && [[ -f ${packages[0]} ]] || fail "cpack made ${packages[*]}"
deb=${packages[0]}

[[ $(dpkg-deb --field "$deb" Package) == tavola ]] || fail "the package is not named tavola"
[[ $(dpkg-deb --field "$deb" Architecture) == "$(dpkg --print-architecture)" ]] \
    || fail "the package is not for this machine's architecture"

# The files are the ones `cmake --install` lays out, owned by root.
held=$(dpkg-deb --contents "$deb" | awk '$1 ~ /^-/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort)
expected=$(cd "$installed" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $held == "$expected" ]] || fail "the package holds"$'\n'"$held"
others=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"')
[[ -z $others ]] || fail "not owned by root:"$'\n'"$others"

# lintian finds no error and no warning. Its informational notes pass: they are
# advice, and one takes Italian words for English misspellings. Run as root, as
# cpack's builds often are, it would warn about that, which says nothing about the
# package.
report=$(lintian --allow-root --fail-on error,warning "$deb" 2>&1) || fail "lintian:"$'\n'"$report"

dpkg-deb --extract "$deb" "$work/root"
program=$work/root/usr/bin/tavola

# The changelog's latest entry is the version being packaged.
changelog=$work/root/usr/share/doc/tavola/changelog.gz
logged=$(zcat "$changelog" | dpkg-parsechangelog --file - --show-field Version)
[[ $logged == "$(dpkg-deb --field "$deb" Version)" ]] || fail "the changelog's latest version is $logged"

# It depends on the packages that hold the libraries the program links to, and on
# the font that stands in for MS Sans Serif: nothing more, nothing less.
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
mapfile -t libraries < <(readelf --dynamic "$program" | sed -nE "s|.*\(NEEDED\).*\[(.*)\]|*/$multiarch/\1|p")
((${#libraries[@]} > 0)) || fail "the program links to no library"
needed=$({
    dpkg --search "${libraries[@]}" | cut -d: -f1
    echo fonts-liberation
} | LC_ALL=C sort -u)
depends=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed -E 's/^ *([^ (]+).*/\1/' | LC_ALL=C sort -u)
[[ $depends == "$needed" ]] || fail "the package depends on"$'\n'"$depends"$'\n'"where the program needs"$'\n'"$needed"
for qt in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qx "$qt" <<<"$depends" || fail "the package does not depend on $qt"
done

# apt finds every dependency here and would install the package alone.
simulation=$(apt-get install --simulate "$deb" 2>&1) || fail "apt-get: $simulation"
actions=$(grep -E '^(Inst|Remv|Conf) ' <<<"$simulation" | cut -d' ' -f1,2 | LC_ALL=C sort)
[[ $actions == $'Conf tavola\nInst tavola' ]] || fail "apt-get would do"$'\n'"$actions"

# The program is up once Qt has drawn its whole window, 320 by 334 pixels. It
# takes no command line and never ends by itself, so it is stopped once seen.
log=$work/tavola.log
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' "$program" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
drawn='Drawing QRegion\(0,0 320x334\) of MainWindow\('
for ((poll = 0; poll < 200; ++poll)); do
    grep -qE "$drawn" "$log" && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$log")"
    sleep 0.05
done
grep -qE "$drawn" "$log" || fail "the window was not drawn within 10 seconds: $(tail -5 "$log")"
kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
echo "package: $(basename "$deb") passes"
