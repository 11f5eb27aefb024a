#!/usr/bin/env bash
# The checks the Debian archive runs on an upload, run by Debian's own tools on this
# system, as Debian's CI pipeline runs them: meant for a fresh root of each release,
#   bash scripts/fresh-root.sh --release bookworm 'bash scripts/archive-checks.sh'
# (as root; it installs what it needs). In FOLDER (/var/tmp/archive-checks unless
# named) it makes the source package from the upstream tarball (scripts/tarball.sh)
# and debian/, then:
#   build        dpkg-buildpackage with the build-time tests, under LANG=it_IT.UTF-8
#                and LANGUAGE=it, as Debian's second builds run under another locale;
#   blhc         every hardening flag reaches every compile and link of that build;
#   lintian      nothing to note about the packages (tests/lintian.sh);
#   autopkgtest  every test in debian/tests/control passes on the installed package
#                (the null testbed: this system);
#   piuparts     the package installs, removes and purges on a fresh minimal system
#                of this release, with no error and nothing left behind;
#   reprotest    two builds of the source package under reprotest's variations give
#                the same bytes.
# Each says what it found on one line beginning "archive-checks:"; the tools' own
# reports are in /var/tmp/archive-checks (or ARCHIVE_CHECKS_FOLDER). The status is 0
# when every check passes. Named checks alone run, where some are named (the build
# with any but reprotest).
#   archive-checks.sh [build | blhc | lintian | autopkgtest | piuparts | reprotest]...
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
out=${ARCHIVE_CHECKS_FOLDER:-/var/tmp/archive-checks}
wanted=("$@")
export DEBIAN_FRONTEND=noninteractive

say() {
    echo "archive-checks: $*"
}
failed=()
# wanted NAME: whether the check NAME runs.
wanted() {
    ((${#wanted[@]} == 0)) || [[ " ${wanted[*]} " == *" $1 "* ]]
}
check() {
    local name=$1
    shift
    wanted "${name%% *}" || return 0
    if "$@"; then
        say "$name: passes"
    else
        say "$name: FAILS"
        failed+=("$name")
    fi
}

((EUID == 0)) || {
    say "run it as root, in a fresh root (scripts/fresh-root.sh): it installs packages" >&2
    exit 2
}
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends build-essential debhelper git locales-all lintian blhc \
    autopkgtest piuparts debootstrap reprotest faketime disorderfs fuse3 sudo diffoscope-minimal >"$out.apt.log" 2>&1 \
    && apt-get build-dep -y -q ./ >>"$out.apt.log" 2>&1 || {
    say "could not install the tools: $out.apt.log" >&2
    exit 2
}

rm -rf "$out"
mkdir -p "$out/build"
bash scripts/tarball.sh "$out" >/dev/null
tree=$out/tavola-$(sed -n '1s/^Tavola degli elementi \([0-9.]*\),.*/\1/p' NEWS)
tar --extract --file "$out"/tavola_*.orig.tar.gz --directory "$out"
git ls-files -z -- debian | xargs -0 cp --parents --preserve=mode -t "$tree"
(cd "$out" && dpkg-source --build "$(basename "$tree")") >"$out/source.log" 2>&1 || {
    say "dpkg-source could not make the source package: $out/source.log" >&2
    exit 1
}
dsc=$(echo "$out"/tavola_*.dsc)
say "source package $(basename "$dsc") made in $out"

# The build, as a buildd builds it but in Italian, with the tests it runs.
built() {
    dpkg-source --extract "$dsc" "$out/build/tavola" >"$out/build.log" 2>&1 \
        && (cd "$out/build/tavola" && env -u LC_ALL LANG=it_IT.UTF-8 LANGUAGE=it \
            DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)}" dpkg-buildpackage -us -uc) >>"$out/build.log" 2>&1
}
if ((${#wanted[@]})) && [[ ${wanted[*]} != reprotest ]]; then
    wanted+=(build)
fi
check build built
changes=$(echo "$out"/build/tavola_*.changes)
[[ -f $changes ]] || ! wanted build || {
    say "the build made no packages: $out/build.log"
    exit 1
}

# --bindnow: the relocations bound at start-up, which hardening=+all asks for; the
# position-independent program blhc knows for the compiler's default.
hardened() {
    blhc --bindnow "$out/build.log" >"$out/blhc.log" 2>&1 && [[ ! -s $out/blhc.log ]]
}
check blhc hardened

check lintian bash tests/lintian.sh "$changes"

# The tests run from the source package, on this system with the built packages
# installed.
tested() {
    autopkgtest --output-dir "$out/autopkgtest" "$changes" -- null >"$out/autopkgtest.log" 2>&1
    local status=$?
    sed -n '/^command-line\|^draws-window/p' "$out/autopkgtest/summary" 2>/dev/null | sed 's/^/archive-checks:   /'
    return $status
}
check autopkgtest tested

# The release and the mirror this system's apt takes its packages from.
suite=$(sed -n 's/^Suites: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources | head -1)
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources | head -1)
# A mirror's copy of unstable may be older than the week its Release file is valid
# for, which fresh-root.sh tells this system's apt to allow.
piuparts_options=()
[[ -e /etc/apt/apt.conf.d/99valid-until ]] && piuparts_options+=(--no-check-valid-until)
purged() {
    piuparts --distribution "$suite" --mirror "$mirror" "${piuparts_options[@]}" --tmpdir "$out" \
        --log-file "$out/piuparts.log" "$out"/build/tavola_*.deb >/dev/null 2>&1
}
check "piuparts ($suite)" purged

# The second build varies all that reprotest varies here. The user and group: a
# user of its own, who may use FUSE for the file ordering. The builds leave the
# tests out (nocheck): the build above ran them, and they change no package. The
# first build takes JOBS processors (all unless set), the second another number.
id reprotest-builder >/dev/null 2>&1 || useradd --create-home --user-group reprotest-builder
getent group fuse >/dev/null && usermod -aG fuse reprotest-builder
# The host and domain names change with sudo, as they must beside another user.
variations=("--vary=user_group.available+=reprotest-builder:reprotest-builder" --vary=domain_host.use_sudo=1)
if ! sudo -u reprotest-builder test -r /dev/fuse -a -w /dev/fuse 2>/dev/null; then
    say "reprotest: /dev/fuse is the host's, which only root may open, so the file ordering" \
        "(disorderfs, run as the other user) is not varied"
    variations+=(--vary=-fileordering)
fi
reproduced() {
    DEB_BUILD_OPTIONS=nocheck reprotest --min-cpus "${JOBS:-$(nproc)}" --store-dir "$out/reprotest" \
        "${variations[@]}" "$dsc" -- null \
        >"$out/reprotest.log" 2>&1
}
check reprotest reproduced
! wanted reprotest || grep -E '^(WARNING|Reproduction|No differences)' "$out/reprotest.log" | sed 's/^/archive-checks:   /'

if ((${#failed[@]})); then
    say "failed: ${failed[*]}"
    exit 1
fi
say "every check passes on $(. /etc/os-release && echo "$PRETTY_NAME")"
