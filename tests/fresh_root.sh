#!/usr/bin/env bash
# What scripts/fresh-root.sh says before it makes anything: the Debian archive it
# takes from this machine's apt sources, and none other, and its answer to a release,
# an architecture or an option it does not know. Each case gives apt the sources
# named, through an apt configuration of its own (APT_CONFIG), and stops before the
# script would need root: the test runs it as nobody where it runs as root.
#   fresh_root.sh SCRIPT
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
# A copy that nobody may read, wherever the project lies (in root's home folder in
# a fresh system).
mkdir "$scratch/scripts"
script=$scratch/scripts/fresh-root.sh
cp "$1" "$script"
chmod 644 "$script"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

as_user=()
if ((EUID == 0)); then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

deb822_archive='Types: deb
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
deb822_security='Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
another_vendor='deb [arch=amd64 signed-by=/usr/share/keyrings/vendor.gpg] https://packages.example.com/apt stable main'
one_line_archive='deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.example/debian bookworm main'

no_archive() {
    echo "fresh-root: this machine's apt has no Debian archive among its sources ($1/sources.list, $1/sources.list.d/);" \
        "add one, such as http://deb.debian.org/debian, and run apt-get update"
}
needs_root='fresh-root: debootstrap and chroot need root'
usage='usage: fresh-root.sh [--release bookworm|trixie|sid] [--arch amd64|arm64|armhf|i386|s390x] COMMAND'

# says CASE MESSAGE SOURCES LIST ARGUMENTS...: with apt's sources.list holding LIST
# (none if empty) and its sources.list.d the files that SOURCES names ("name=text,
# name=text"), the script ends with status 2 and that one line on its error output.
says() {
    local case=$1 message=$2 sources=$3 list=$4
    shift 4
    local apt=$scratch/$case
    mkdir -p "$apt/sources.list.d"
    [[ -z $list ]] || printf '%s\n' "$list" >"$apt/sources.list"
    local file text
    while IFS== read -r -d , file text; do
        printf '%s\n' "${!text}" >"$apt/sources.list.d/$file"
    done <<<"${sources:+$sources,}"
    printf 'Dir::Etc::sourcelist "%s/sources.list";\nDir::Etc::sourceparts "%s/sources.list.d";\n' \
        "$apt" "$apt" >"$apt/apt.conf"
    local status=0
    "${as_user[@]}" env HOME="$scratch" APT_CONFIG="$apt/apt.conf" bash "$script" "$@" >"$apt/out" 2>"$apt/err" </dev/null ||
        status=$?
    ((status == 2)) || fail "$case: status $status, not 2: $(cat "$apt/err")"
    [[ $(cat "$apt/err") == "$message" ]] || fail "$case: said"$'\n'"$(cat "$apt/err")"$'\n'"not"$'\n'"$message"
    [[ ! -s $apt/out ]] || fail "$case: wrote $(cat "$apt/out")"
}

# The sources are given by the names of the variables above that hold their text.
says no-sources "$(no_archive "$scratch/no-sources")" "" "" true
says security-and-vendor "$(no_archive "$scratch/security-and-vendor")" \
    "debian.sources=deb822_security,vendor.list=another_vendor" "" true
says deb822-archive "$needs_root" "debian.sources=deb822_archive" "" true
says one-line-archive "$needs_root" "vendor.list=another_vendor" "$one_line_archive" true
says unknown-release "fresh-root: no release buster; it knows bookworm, trixie and sid" \
    "debian.sources=deb822_archive" "" --release buster true
says unknown-architecture "fresh-root: no architecture mips64el; it knows amd64, arm64, armhf, i386 and s390x" \
    "debian.sources=deb822_archive" "" --arch mips64el true
says unknown-option "fresh-root: unknown option --mirror; $usage" \
    "debian.sources=deb822_archive" "" --mirror http://mirror.example/debian true
says no-command "fresh-root: $usage" "debian.sources=deb822_archive" "" --arch arm64
says two-commands "fresh-root: $usage" "debian.sources=deb822_archive" "" true false
echo "fresh-root.sh: every case said what it should"
