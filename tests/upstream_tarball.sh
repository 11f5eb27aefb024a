#!/usr/bin/env bash
# The upstream tarball (scripts/tarball.sh) as a packager takes it: made twice, at
# other times, under another umask and time zone, it is the same byte for byte; it
# holds no debian/, everything under tavola-VERSION/, and CMake configures the
# program from it alone, reading no file of a Debian package.
#   upstream_tarball.sh SOURCE CMAKE FOLDER
set -euo pipefail
source=$1 cmake=$2 folder=$3
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$folder"
mkdir -p "$folder/first" "$folder/second"
bash "$source/scripts/tarball.sh" "$folder/first" >/dev/null
(umask 077 && TZ=Pacific/Kiritimati bash "$source/scripts/tarball.sh" "$folder/second" >/dev/null)
tarball=("$folder"/first/tavola_*.orig.tar.gz)
name=$(basename "${tarball[0]}")
cmp -s "${tarball[0]}" "$folder/second/$name" || fail "two tarballs made from the same files differ"

version=${name#tavola_}
version=${version%.orig.tar.gz}
listed=$(tar --list --file "${tarball[0]}")
outside=$(grep -v "^tavola-$version/" <<<"$listed" || true)
[[ -z $outside ]] || fail "the tarball holds files outside tavola-$version/:"$'\n'"$outside"
! grep -q "^tavola-$version/debian/" <<<"$listed" || fail "the tarball holds debian/"

tar --extract --file "${tarball[0]}" --directory "$folder"
"$cmake" -S "$folder/tavola-$version" -B "$folder/build" -DBUILD_TESTING=OFF >"$folder/configure.log" 2>&1 \
    || fail "CMake does not configure from the tarball: $(tail -5 "$folder/configure.log")"
echo "upstream_tarball: $name is reproducible and configures alone"
