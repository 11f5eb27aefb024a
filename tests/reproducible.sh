#!/usr/bin/env bash
# The Debian package is reproducible: the sources copied to another folder, built
# there by the README's steps and packaged with SOURCE_DATE_EPOCH set to the last
# commit's time, as Debian's tools set it, give the very bytes that this checkout's
# build gives.
#   reproducible.sh SOURCE BUILD WORK
set -euo pipefail
source=$1 build=$2 work=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

rm -rf "$work"
mkdir -p "$work/here" "$work/elsewhere/tavola-copy"
copy=$work/elsewhere/tavola-copy
# What git holds of the checkout, and the new files it does not ignore, as they are now.
(cd "$source" && git ls-files -z --cached --others --exclude-standard) | while IFS= read -r -d '' file; do
    [[ -f $source/$file ]] && printf '%s\0' "$file"
done | (cd "$source" && xargs -0 cp --parents --preserve=mode -t "$copy")

cpack --config "$build/CPackConfig.cmake" -B "$work/here" >"$work/here.log" 2>&1 || fail "cpack here: $(cat "$work/here.log")"
(cd "$copy" && bash scripts/build.sh && cd build && cpack) >"$work/elsewhere.log" 2>&1 \
    || fail "the build elsewhere: $(tail -20 "$work/elsewhere.log")"

here=("$work"/here/*.deb)
elsewhere=("$copy"/build/*.deb)
((${#here[@]} == 1 && ${#elsewhere[@]} == 1)) || fail "cpack made ${here[*]} and ${elsewhere[*]}"
if ! cmp -s "${here[0]}" "${elsewhere[0]}"; then
    mkdir "$work/here/root" "$work/elsewhere/root"
    dpkg-deb --raw-extract "${here[0]}" "$work/here/root"
    dpkg-deb --raw-extract "${elsewhere[0]}" "$work/elsewhere/root"
    fail "the two packages differ:"$'\n'"$(diff -r "$work/here/root" "$work/elsewhere/root" | head -20)"
fi
echo "reproducible: the package built in $copy is the same, byte for byte"
