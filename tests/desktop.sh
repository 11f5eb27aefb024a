#!/usr/bin/env bash
# The installed program as a desktop finds it: the program, its files for the
# desktop all under its id, its manual pages in English and Italian and its release
# notes and licence (unless DOCUMENTS is OFF, as in the Debian package's build, where
# debhelper installs Debian's); a desktop entry and metainfo that their validators accept
# and that name each other, the icon and the program, and the icon at 48 by 48 pixels.
#   desktop.sh ROOT ID DOCUMENTS
set -euo pipefail
root=$1 id=$2 documents=$3
# The validators' reports are read as they write them untranslated, whatever the
# caller's language (LANGUAGE, which GNU gettext reads before LC_ALL, unset).
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expected="usr/bin/tavola
usr/share/applications/$id.desktop
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/it/man1/tavola.1
usr/share/man/man1/tavola.1
usr/share/metainfo/$id.metainfo.xml"
if [[ $documents == ON ]]; then
    expected+=$'\nusr/share/doc/tavola/NEWS\nusr/share/doc/tavola/LICENSE'
fi
expected=$(sort <<<"$expected")
installed=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
[[ $installed == "$expected" ]] || fail "installed files are"$'\n'"$installed"
[[ -x $root/usr/bin/tavola ]] || fail "bin/tavola is not executable"

entry=$root/usr/share/applications/$id.desktop
# Hints are advice and pass; the one we get says that Education and Science are both
# main categories, and the program belongs to both.
report=$(desktop-file-validate "$entry" 2>&1 | grep -v ': hint: ' || true)
[[ -z $report ]] || fail "desktop-file-validate: $report"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=tavola" "$entry" || fail "the desktop entry does not start bin/tavola"

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
# Even its most pedantic notes are none. AppStream before 1.0 (Debian 12's 0.16) does
# not know the <developer> element yet, which later versions ask for in place of
# <developer_name>, and says so in one note alone.
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
if dpkg --compare-versions "$version" lt 1.0; then
    expected="I: $id:$(grep -n '<developer id=' "$metainfo" | cut -d: -f1): unknown-tag developer"$'\n\n'"✔ Validation was successful: infos: 1"
else
    expected="✔ Validation was successful."
fi
[[ $report == "$expected" ]] || fail "appstreamcli validate --pedantic: $report"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch the desktop entry"

file --brief "$root/usr/share/icons/hicolor/48x48/apps/$id.png" | grep -q '^PNG image data, 48 x 48,' \
    || fail "the theme's 48x48 icon is not a 48 by 48 PNG"
echo "desktop: the installed files pass"
