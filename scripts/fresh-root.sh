#!/usr/bin/env bash
# Runs a command in the project as on a freshly installed Debian: a minimal system
# made by `debootstrap --variant=minbase`, a clone of this checkout's last commit in
# it, and the command run there as root, with no standard input. The release is
# Debian 13 (trixie) unless --release names another: bookworm (Debian 12) or sid
# (unstable). The architecture is this machine's unless --arch names another of
# amd64, arm64, armhf, i386 and s390x; one this machine's processor does not run
# runs through qemu-user (Debian's qemu-user-static, registered with the kernel's
# binfmt_misc by binfmt-support), much more slowly. Run as root on a Debian machine
# whose apt fetches Debian from a mirror: the system is fetched from that mirror, and
# none other; installs debootstrap, qemu-user-static and binfmt-support where they are
# missing and needed.
# Prints the command's status, what it installed (MiB) and how long it took; the
# command's output is in the log it names, and the system stays in the folder it
# names (under FRESH_ROOT, /var/tmp/tavola-fresh unless set) until the next run of
# that release and architecture. An Orca test in it takes the same lock as on this
# machine, since the two would share the user's Orca.
#   fresh-root.sh [--release NAME] [--arch ARCH] COMMAND
#   e.g. bash scripts/fresh-root.sh --release sid 'bash scripts/test.sh'
#        bash scripts/fresh-root.sh --release bookworm --arch arm64 'bash scripts/test.sh'
set -euo pipefail
# Bash reads a script as it runs it: in braces it reads it whole first, so that a run
# of hours goes on as it began when the file changes under it.
{
cd "$(dirname "$0")/.."

usage="usage: fresh-root.sh [--release bookworm|trixie|sid] [--arch amd64|arm64|armhf|i386|s390x] COMMAND"
release=trixie
host_arch=$(dpkg --print-architecture)
arch=$host_arch
while [[ ${1-} == --* ]]; do
    case $1 in
    --release) release=${2:?--release needs a name: bookworm, trixie or sid} ;;
    --arch) arch=${2:?--arch needs a name: amd64, arm64, armhf, i386 or s390x} ;;
    *)
        echo "fresh-root: unknown option $1; $usage" >&2
        exit 2
        ;;
    esac
    shift 2
done
(($# == 1)) || {
    echo "fresh-root: $usage" >&2
    exit 2
}
command=$1
case $release in
bookworm | trixie) suites="$release $release-updates" ;;
sid) suites=sid ;;
*)
    echo "fresh-root: no release $release; it knows bookworm, trixie and sid" >&2
    exit 2
    ;;
esac
# The name qemu and binfmt_misc give each architecture's processor.
case $arch in
amd64) processor=x86_64 ;;
arm64) processor=aarch64 ;;
armhf) processor=arm ;;
i386) processor=i386 ;;
s390x) processor=s390x ;;
*)
    echo "fresh-root: no architecture $arch; it knows amd64, arm64, armhf, i386 and s390x" >&2
    exit 2
    ;;
esac
# The Debian archive that this machine's apt uses, from the files apt reads its
# sources from (deb822 .sources and one-line .list): the first address of a main
# archive, not of the security one.
eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
mirror=$(
    {
        sed -n 's|^URIs: *||p' "$parts"*.sources 2>/dev/null | tr ' ' '\n'
        sed -n 's|^deb \(\[[^]]*\] *\)\{0,1\}\([^ ]*\) .*|\2|p' "$list" "$parts"*.list 2>/dev/null
    } | grep -E '^(https?|file)://[^ ]*/debian/?$' | head -n 1 || true
)
if [[ -z $mirror ]]; then
    echo "fresh-root: this machine's apt has no Debian archive among its sources" \
        "($list, $parts); add one, such as http://deb.debian.org/debian, and run apt-get update" >&2
    exit 2
fi
((EUID == 0)) || {
    echo "fresh-root: debootstrap and chroot need root" >&2
    exit 2
}

missing=()
command -v debootstrap >/dev/null || missing+=(debootstrap)
emulated=
if [[ $arch != "$host_arch" && ! ($host_arch == amd64 && $arch == i386) ]]; then
    emulated=qemu-$processor
    command -v qemu-$processor-static >/dev/null || missing+=(qemu-user-static)
    command -v update-binfmts >/dev/null || missing+=(binfmt-support)
fi
if ((${#missing[@]} > 0)); then
    echo "fresh-root: installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi
# The kernel runs another processor's programs through qemu once binfmt_misc knows
# it; the flag F has it open qemu when registered, so that it runs in the chroot too.
if [[ -n $emulated ]]; then
    binfmt=/proc/sys/fs/binfmt_misc
    [[ -e $binfmt/status ]] || mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null || {
        echo "fresh-root: binfmt_misc is not mounted on $binfmt and cannot be here," \
            "so the kernel cannot run $arch programs through qemu" >&2
        exit 2
    }
    grep -qx enabled "$binfmt/$emulated" 2>/dev/null || update-binfmts --enable "$emulated" 2>/dev/null || true
    if ! grep -qx enabled "$binfmt/$emulated" 2>/dev/null || ! grep -q '^flags: .*F' "$binfmt/$emulated"; then
        echo "fresh-root: binfmt_misc does not run $arch programs through qemu with the flag F" \
            "($binfmt/$emulated; update-binfmts --display $emulated)" >&2
        exit 2
    fi
fi

work=${FRESH_ROOT:-/var/tmp/tavola-fresh}
name=$release
[[ $arch == "$host_arch" ]] || name=$release-$arch
root=$work/$name
log=$work/$name.log
orca_lock=/tmp/tavola-orca-0.lock
mkdir -p "$work"

unmount() {
    for mount in "${orca_lock#/}" dev sys proc; do
        umount --lazy "$root/$mount" 2>/dev/null || true
    done
}
unmount
if grep -q " $root/" /proc/mounts; then
    echo "fresh-root: something is still mounted under $root; not removing it" >&2
    exit 2
fi
rm -rf --one-file-system "$root"

start=$(date +%s)
echo "fresh-root: making a minimal Debian $release for $arch in $root from $mirror"
debootstrap --variant=minbase --arch="$arch" "$release" "$root" "$mirror" >"$log" 2>&1 || {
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
touch "$orca_lock" "$root$orca_lock"
mount --bind "$orca_lock" "$root$orca_lock"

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
}
