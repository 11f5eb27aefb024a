#!/usr/bin/env bash
# Runs a command in the project as on a freshly installed Debian: a minimal system
# made by `debootstrap --variant=minbase`, a clone of this checkout's last commit in
# it, and the command run there as root, with no standard input. The release is
# Debian 13 (trixie) unless --release names another: bookworm (Debian 12) or sid
# (unstable). Run as root on a Debian machine that reaches a Debian mirror (the one
# its apt uses, or deb.debian.org); installs debootstrap where it is missing.
# Prints the command's status, what it installed (MiB) and how long it took; the
# command's output is in the log it names, and the system stays in the folder it
# names (under FRESH_ROOT, /var/tmp/tavola-fresh unless set) until the next run of
# that release.
#   fresh-root.sh [--release NAME] COMMAND
#   e.g. bash scripts/fresh-root.sh --release sid 'bash scripts/test.sh'
set -euo pipefail
cd "$(dirname "$0")/.."

release=trixie
if [[ ${1-} == --release ]]; then
    release=${2:?--release needs a name: bookworm, trixie or sid}
    shift 2
fi
command=${1:?usage: fresh-root.sh [--release bookworm|trixie|sid] COMMAND}
case $release in
bookworm | trixie) suites="$release $release-updates" ;;
sid) suites=sid ;;
*)
    echo "fresh-root: no release $release; it knows bookworm, trixie and sid" >&2
    exit 2
    ;;
esac
((EUID == 0)) || {
    echo "fresh-root: debootstrap and chroot need root" >&2
    exit 2
}

work=${FRESH_ROOT:-/var/tmp/tavola-fresh}
root=$work/$release
log=$work/$release.log
mkdir -p "$work"

unmount() {
    for mount in dev sys proc; do
        umount --lazy "$root/$mount" 2>/dev/null || true
    done
}
unmount
if grep -q " $root/" /proc/mounts; then
    echo "fresh-root: something is still mounted under $root; not removing it" >&2
    exit 2
fi
rm -rf --one-file-system "$root"

if ! command -v debootstrap >/dev/null; then
    echo "fresh-root: installing debootstrap"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap >/dev/null
fi
mirror=$(sed -n 's|^URIs: *\([^ ]*debian/*\)$|\1|p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)
mirror=${mirror:-http://deb.debian.org/debian}

start=$(date +%s)
echo "fresh-root: making a minimal Debian $release in $root from $mirror"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$log" 2>&1 || {
    echo "fresh-root: debootstrap failed: $log" >&2
    exit 2
}
rm -f "$root/etc/apt/sources.list"
printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$suites" >"$root/etc/apt/sources.list.d/debian.sources"
# A mirror's copy of unstable may be older than the week its Release file is valid for.
if [[ $release == sid ]]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99valid-until"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet . "$root/root/project"

trap unmount EXIT
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --bind /sys "$root/sys"

installed() {
    chroot "$root" dpkg-query --show --showformat='${Installed-Size}\n' | awk '{ s += $1 } END { printf "%.0f", s / 1024 }'
}
before=$(installed)
echo "fresh-root: made in $(($(date +%s) - start)) s; running: $command"
start=$(date +%s)
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 ${JOBS:+JOBS=$JOBS} \
    ${CI:+CI=$CI} bash -c "cd /root/project && $command" </dev/null >>"$log" 2>&1 || status=$?
echo "fresh-root: status $status; installed $(($(installed) - before)) MiB; $(($(date +%s) - start)) s;" \
    "output in $log; system in $root"
exit $status
