#!/usr/bin/env bash
# The Debian package is reproducible: made again the same way (tests/debian_build.sh)
# from a copy of the sources in another folder, at another time, it gives the very
# bytes of the first: the source package and the binary packages alike.
#   reproducible.sh SOURCE FIRST FOLDER
# FIRST is the folder where the first build wrote its packages; the second build is
# made in FOLDER and writes beside it.
set -euo pipefail
source=$1 first=$2 folder=$3
second=$(dirname "$folder")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

bash "$(dirname "$0")/debian_build.sh" "$source" "$folder" >/dev/null

made() {
    (cd "$1" && ls -- *.deb *.dsc *.tar.*)
}
[[ $(made "$first") == "$(made "$second")" ]] || fail "the builds made"$'\n'"$(made "$first")"$'\n'"and"$'\n'"$(made "$second")"
while read -r file; do
    if ! cmp -s "$first/$file" "$second/$file"; then
        if [[ $file == *.deb ]]; then
            mkdir -p "$second/differ/first" "$second/differ/second"
            dpkg-deb --raw-extract "$first/$file" "$second/differ/first/${file%.deb}"
            dpkg-deb --raw-extract "$second/$file" "$second/differ/second/${file%.deb}"
        fi
        fail "$file differs:"$'\n'"$(diff -r "$second/differ/first" "$second/differ/second" 2>&1 | head -20)"
    fi
done < <(made "$first")
echo "reproducible: the packages made in $second are the same, byte for byte"
