#!/usr/bin/env bash
# Builds the Debian package as Debian's tools build it, from the upstream tarball
# that scripts/tarball.sh makes of the checkout (what git holds and the new files it
# does not ignore, as they are now) with the checkout's debian/ laid over it in
# FOLDER: dpkg-buildpackage makes the source and the binary packages beside FOLDER.
# It runs in an environment of its own, so that nothing the caller has set (build
# flags, SOURCE_DATE_EPOCH) changes the result: debhelper sets the flags, and
# dpkg-buildpackage takes the time from debian/changelog. The tests are not built
# again (nocheck), and the build must run none; everything beside FOLDER is made anew.
#   debian_build.sh SOURCE FOLDER
set -euo pipefail
source=$1 folder=$2
parent=$(dirname "$folder")

rm -rf "$parent"
mkdir -p "$parent"
bash "$source/scripts/tarball.sh" "$parent" >/dev/null
tarball=("$parent"/tavola_*.orig.tar.gz)
mkdir "$folder"
tar --extract --file "${tarball[0]}" --directory "$folder" --strip-components 1
(cd "$source" && git ls-files -z --cached --others --exclude-standard -- debian) | while IFS= read -r -d '' file; do
    [[ -f $source/$file ]] && printf '%s\0' "$file"
done | (cd "$source" && xargs -0 cp --parents --preserve=mode -t "$folder")

log=$folder.log
if ! (cd "$folder" && env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$HOME" LANG=C.UTF-8 \
    DEB_BUILD_OPTIONS="nocheck parallel=${JOBS:-$(nproc)}" dpkg-buildpackage -us -uc) >"$log" 2>&1; then
    echo "FAIL: dpkg-buildpackage in $folder:" >&2
    tail -30 "$log" >&2
    exit 1
fi
# Told nocheck, the build runs no test: CTest would name each test it ran in the log.
if grep -E '^[0-9]+/[0-9]+ Test +#[0-9]+: |^Test project |% tests passed' "$log" >&2; then
    echo "FAIL: the build told nocheck ran tests (above; the whole log is $log)" >&2
    exit 1
fi
echo "debian_build: $(cd "$parent" && echo *.changes) made in $parent, running no test"
