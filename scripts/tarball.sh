#!/usr/bin/env bash
# Makes the upstream release's tarball, FOLDER/tavola_VERSION.orig.tar.gz, from this
# checkout: what git holds and the new files it does not ignore, as they are now,
# but debian/, which is the Debian package's own; all under tavola-VERSION/. It is
# made the same, byte for byte, wherever and whenever it is made from the same
# files: the names sorted, every file dated at the release's date and owned by
# root, the modes only git's (read for all, written by the owner, run by all where
# git runs them), and gzip stores no name or time. The version and the date are
# those of the first line of NEWS.
#   tarball.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath "${1:?usage: tarball.sh FOLDER}")

release=$(head -1 NEWS)
if [[ ! $release =~ ^Tavola\ degli\ elementi\ ([0-9.]+),\ ([0-9]{4}-[0-9]{2}-[0-9]{2})$ ]]; then
    echo "tarball: NEWS begins with \"$release\", not \"Tavola degli elementi VERSION, YYYY-MM-DD\"" >&2
    exit 1
fi
version=${BASH_REMATCH[1]} date=${BASH_REMATCH[2]}
tarball=$folder/tavola_$version.orig.tar.gz

mkdir -p "$folder"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    [[ -f $file && $file != debian/* ]] && printf '%s\0' "$file"
done | LC_ALL=C sort --zero-terminated | LC_ALL=C tar --create --null --files-from=- --format=posix \
    --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
    --mtime="${date}T00:00:00Z" --owner=0 --group=0 --numeric-owner --mode='a+rX,u+w,go-w' \
    --transform="s|^|tavola-$version/|" | gzip -9 --no-name >"$tarball"
echo "tarball: made $tarball"
