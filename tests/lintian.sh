#!/usr/bin/env bash
# lintian shows nothing at any level about the source or the binary packages that
# CHANGES lists, its informational, pedantic and experimental notes included; the
# package's overrides name the notes that are wrong about it. Run as root, as a
# fresh machine's builds often are, it would warn about that, which says nothing
# about the package. One source builds on Debian 12, 13 and unstable, and unstable's
# lintian alone notes what Debian 12 still needs: the Priority and
# Rules-Requires-Root fields, which unstable's dpkg takes as given, and debhelper's
# compatibility level 13, Debian 12's newest, and the watch file's format 4, the
# newest that Debian 12's uscan reads; nor does it need the override for the older
# lintians' Standards-Version.
#   lintian.sh CHANGES
set -euo pipefail
changes=$1
# lintian's notes are read as it writes them untranslated, whatever the caller's
# language (LANGUAGE, which GNU gettext reads before LC_ALL, unset).
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

report=$(lintian --allow-root --display-info --display-experimental --pedantic "$changes" 2>&1) \
    || fail "lintian:"$'\n'"$report"
# The notes are compared without the line each names, which moves as the files grow.
newer_lintian_only="I: tavola source: older-debian-watch-file-standard 4 [debian/watch]
I: tavola source: unused-override newer-standards-version 4.7.4 * [debian/source/lintian-overrides]
P: tavola source: package-uses-old-debhelper-compat-version 13
P: tavola source: redundant-priority-optional-field [debian/control]
P: tavola source: redundant-rules-requires-root-no-field [debian/control]
N: 0 hints overridden; 1 unused override"
noted=$(sed 's/:[0-9]*\]$/]/' <<<"$report")
[[ -z $report || ($noted == "$newer_lintian_only" && $(lintian --version) != "Lintian v2.1"[0-3]*) ]] \
    || fail "lintian ($(lintian --version)):"$'\n'"$report"
echo "lintian: $(lintian --version) notes nothing about $(basename "$changes")"
