#!/usr/bin/env bash
# Builds the Debian package as Debian's tools build it, from a copy of the checkout
# (what git holds and the new files it does not ignore, as they are now) in FOLDER:
# dpkg-buildpackage makes the source and the binary packages beside FOLDER. It runs
# in an environment of its own, so that nothing the caller has set (build flags,
# SOURCE_DATE_EPOCH) changes the result: debhelper sets the flags, and
# dpkg-buildpackage takes the time from debian/changelog. The tests are not built
# again (nocheck), and the build must run none; everything beside FOLDER is made anew.
#   debian_build.sh SOURCE FOLDER
set -euo pipefail
source=$1 folder=$2

rm -rf "$(dirname "$folder")"
mkdir -p "$folder"
(cd "$source" && git ls-files -z --cached --others --exclude-standard) | while IFS= read -r -d '' file; do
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
echo "debian_build: $(cd "$(dirname "$folder")" && echo *.changes) made in $(dirname "$folder"), running no test"
