#!/usr/bin/env bash
# Checks the Debian package that dpkg-buildpackage made (tests/debian_build.sh) as a
# user's machine would take it: what it holds, that Debian's own checks find nothing
# to note about it or its source, that debhelper stripped the program into its
# debugging package, its texts for the desktop and its manual pages in English and
# Italian, what it depends on and what it is built from, that apt would install it
# with nothing else, and that the program unpacked from it starts and draws its
# window on an X server of its own.
#   package.sh PACKAGES INSTALLED
# PACKAGES is the folder dpkg-buildpackage wrote to; INSTALLED is the layout
# `cmake --install` makes, which the package must match.
set -euo pipefail
packages=$1 installed=$2
# The tools' messages are read as they write them untranslated, whatever the
# caller's language (LANGUAGE, which GNU gettext reads before LC_ALL, unset).
export LC_ALL=C.UTF-8
unset LANGUAGE
work=$packages/checked

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
changes=("$packages"/tavola_*.changes)
deb=("$packages"/tavola_*.deb)
debug=("$packages"/tavola-dbgsym_*.deb)
((${#changes[@]} == 1 && ${#deb[@]} == 1)) && [[ -f ${changes[0]} && -f ${deb[0]} ]] \
    || fail "dpkg-buildpackage made $(ls "$packages")"
((${#debug[@]} == 1)) && [[ -f ${debug[0]} ]] || fail "debhelper made no debugging package: $(ls "$packages")"
changes=${changes[0]} deb=${deb[0]} debug=${debug[0]}

[[ $(dpkg-deb --field "$deb" Package) == tavola ]] || fail "the package is not named tavola"
[[ $(dpkg-deb --field "$deb" Architecture) == "$(dpkg --print-architecture)" ]] \
    || fail "the package is not for this machine's architecture"

# The files are the ones `cmake --install` lays out, with the manual pages
# compressed as debhelper compresses them; in place of the upstream documents,
# Debian's: the copyright file, the release notes as the upstream changelog and the
# package's own changelog; and lintian's notes on the package, all owned by root.
held=$(dpkg-deb --contents "$deb" | awk '$1 ~ /^-/ { print $6 }' | sed 's|^\./||' | sort)
expected=$({
    cd "$installed" && find . -type f | sed -E 's|^\./||; \|^usr/share/doc/|d; s|^usr/share/man/.*|&.gz|'
    printf '%s\n' usr/share/doc/tavola/{copyright,changelog.gz,changelog.Debian.gz} usr/share/lintian/overrides/tavola
} | sort)
[[ $held == "$expected" ]] || fail "the package holds"$'\n'"$held"
others=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"')
[[ -z $others ]] || fail "not owned by root:"$'\n'"$others"

bash "$(dirname "$0")/lintian.sh" "$changes" >/dev/null

dpkg-deb --extract "$deb" "$work/root"
program=$work/root/usr/bin/tavola

# The desktop reads English where it has no translation for the user's language,
# and Italian in Italian; the program's name is the same in both.
entry=$(echo "$work"/root/usr/share/applications/*.desktop)
value() {
    sed -n "s/^$1=//p" "$entry"
}
[[ $(value Name) == "Tavola degli elementi" && -z $(value 'Name\[it\]') ]] || fail "the program is not named alike in every language"
while read -r key english italian; do
    [[ $(value "$key") == *"$english"* ]] || fail "the desktop entry's $key is not English: $(value "$key")"
    [[ $(value "$key\[it\]") == *"$italian"* ]] || fail "the desktop entry's $key[it] is not Italian: $(value "$key\[it\]")"
done <<'TEXTS'
GenericName Periodic Tavola
Comment periodic tavola
Keywords chemistry; chimica;
TEXTS

# So does a software centre: the summary and every paragraph and item of the
# description in English, each followed by its Italian; the developer named in both.
metainfo=$(echo "$work"/root/usr/share/metainfo/*.metainfo.xml)
developer=$(sed -n '/<developer /,/<\/developer>/p' "$metainfo")
[[ $(grep -c '<name>' <<<"$developer") == 1 && $(grep -c '<name xml:lang="it">' <<<"$developer") == 1 ]] \
    || fail "the metainfo does not name the developer in English and in Italian: $developer"
for element in summary p li; do
    english=$(grep -c "<$element>" "$metainfo" || true)
    italian=$(grep -c "<$element xml:lang=\"it\">" "$metainfo" || true)
    ((english > 0 && english == italian)) || fail "the metainfo has $english <$element> in English and $italian in Italian"
done
grep -q '<summary>.*periodic table' "$metainfo" || fail "the metainfo's summary is not English"
grep -q '<summary xml:lang="it">.*tavola periodica' "$metainfo" || fail "the metainfo's Italian summary is not Italian"

# man shows the English page, and the Italian one to a user whose language is
# Italian, each telling the options and the status without a display, with no
# complaint about the pages' mark-up.
for page in man1 it/man1; do
    file=$work/root/usr/share/man/$page/tavola.1.gz
    shown=$(MANWIDTH=200 man --warnings -P cat -l "$file" 2>"$work/man.log") || fail "man $page: $(cat "$work/man.log")"
    [[ ! -s $work/man.log ]] || fail "man $page: $(cat "$work/man.log")"
    if [[ $page == man1 ]]; then
        words=(NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" "Prints a short usage" "neither DISPLAY nor WAYLAND_DISPLAY")
    else
        words=(NOME SINTASSI DESCRIZIONE OPZIONI "STATO DI USCITA" "Mostra una breve guida" "né DISPLAY né WAYLAND_DISPLAY")
    fi
    for word in "${words[@]}" --help --version; do
        [[ $shown == *"$word"* ]] || fail "the manual page in $page does not say \"$word\""
    done
done

# The changelog's latest entry is the version being packaged, and the release notes
# begin with its upstream version.
version=$(dpkg-deb --field "$deb" Version)
logged=$(zcat "$work/root/usr/share/doc/tavola/changelog.Debian.gz" | dpkg-parsechangelog --file - --show-field Version)
[[ $logged == "$version" ]] || fail "the changelog's latest version is $logged"
notes=$(zcat "$work/root/usr/share/doc/tavola/changelog.gz" | head -1)
[[ $notes == "Tavola degli elementi ${version%-*}, "* ]] || fail "the release notes begin with \"$notes\""

# It depends on the packages that hold the libraries the program links to, on the
# font that stands in for MS Sans Serif and on Qt's translations, which the program
# reads for Qt's own texts in Italian: nothing more, nothing less.
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
mapfile -t libraries < <(readelf --dynamic "$program" | sed -nE "s|.*\(NEEDED\).*\[(.*)\]|*/$multiarch/\1|p")
((${#libraries[@]} > 0)) || fail "the program links to no library"
needed=$({
    dpkg --search "${libraries[@]}" | cut -d: -f1
    printf '%s\n' fonts-liberation qt6-translations-l10n
} | sort -u)
depends=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed -E 's/^ *([^ (]+).*/\1/' | sort -u)
[[ $depends == "$needed" ]] || fail "the package depends on"$'\n'"$depends"$'\n'"where the program needs"$'\n'"$needed"
# Debian 13 and later name them with t64, for their 64-bit time_t.
for qt in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qE "^$qt(t64)?$" <<<"$depends" || fail "the package does not depend on $qt"
done

# It is built from no other package's files.
[[ -z $(dpkg-deb --field "$deb" Built-Using) ]] || fail "the package is built using $(dpkg-deb --field "$deb" Built-Using)"

# The program is stripped, and its debugging data are in the -dbgsym package under
# the program's build id.
[[ $(file --brief "$program") == *', stripped' ]] || fail "the program is not stripped: $(file --brief "$program")"
id=$(readelf --notes "$program" | sed -n 's/^ *Build ID: //p')
[[ -n $id ]] || fail "the program has no build id"
grep -q "/usr/lib/debug/\.build-id/${id:0:2}/${id:2}\.debug$" <<<"$(dpkg-deb --contents "$debug")" \
    || fail "the debugging package has no data for the build id $id"

# apt finds every dependency here and would install the package alone, whatever else
# the machine's package manager has pending.
simulation=$(apt-get install --simulate "$deb" 2>&1) || fail "apt-get: $simulation"
installs=$(grep -E '^(Inst|Remv) ' <<<"$simulation" | cut -d' ' -f1,2)
[[ $installs == 'Inst tavola' ]] || fail "apt-get would do"$'\n'"$installs"

bash "$(dirname "$0")/draws_window.sh" "$program"
echo "package: $(basename "$changes") passes"
