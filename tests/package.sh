#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's machine would take it: what
# it holds, that Debian's own checks find nothing to note about it, its texts for
# the desktop and its manual pages in English and Italian, what it depends on, that
# apt would install it with nothing else, and that the program unpacked from it
# starts and draws its window on the offscreen platform.
#   package.sh BUILD WORK INSTALLED
# INSTALLED is the layout `cmake --install` makes, which the package must match.
set -euo pipefail
build=$1 work=$2 installed=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || fail "cpack: $(cat "$work/cpack.log")"
packages=("$work"/*.deb)
((${#packages[@]} == 1)) && [[ -f ${packages[0]} ]] || fail "cpack made ${packages[*]}"
deb=${packages[0]}

[[ $(dpkg-deb --field "$deb" Package) == tavola ]] || fail "the package is not named tavola"
[[ $(dpkg-deb --field "$deb" Architecture) == "$(dpkg --print-architecture)" ]] \
    || fail "the package is not for this machine's architecture"

# The files are the ones `cmake --install` lays out, and lintian's notes on the
# package, all owned by root.
held=$(dpkg-deb --contents "$deb" | awk '$1 ~ /^-/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort)
expected=$({
    cd "$installed" && find . -type f | sed 's|^\./||'
    echo usr/share/lintian/overrides/tavola
} | LC_ALL=C sort)
[[ $held == "$expected" ]] || fail "the package holds"$'\n'"$held"
others=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"')
[[ -z $others ]] || fail "not owned by root:"$'\n'"$others"

# lintian shows nothing at any level, its informational, pedantic and experimental
# notes included; the package's overrides name the notes that are wrong about it.
# Run as root, as cpack's builds often are, it would warn about that, which says
# nothing about the package.
report=$(lintian --allow-root --display-info --display-experimental --pedantic \
    --fail-on error,warning,info,pedantic,experimental "$deb" 2>&1) || fail "lintian:"$'\n'"$report"
[[ -z $report ]] || fail "lintian:"$'\n'"$report"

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
for element in summary developer_name p li; do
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

# The changelog's latest entry is the version being packaged.
changelog=$work/root/usr/share/doc/tavola/changelog.gz
logged=$(zcat "$changelog" | dpkg-parsechangelog --file - --show-field Version)
[[ $logged == "$(dpkg-deb --field "$deb" Version)" ]] || fail "the changelog's latest version is $logged"

# It depends on the packages that hold the libraries the program links to, and on
# the font that stands in for MS Sans Serif: nothing more, nothing less.
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
mapfile -t libraries < <(readelf --dynamic "$program" | sed -nE "s|.*\(NEEDED\).*\[(.*)\]|*/$multiarch/\1|p")
((${#libraries[@]} > 0)) || fail "the program links to no library"
needed=$({
    dpkg --search "${libraries[@]}" | cut -d: -f1
    echo fonts-liberation
} | LC_ALL=C sort -u)
depends=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed -E 's/^ *([^ (]+).*/\1/' | LC_ALL=C sort -u)
[[ $depends == "$needed" ]] || fail "the package depends on"$'\n'"$depends"$'\n'"where the program needs"$'\n'"$needed"
for qt in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qx "$qt" <<<"$depends" || fail "the package does not depend on $qt"
done

# apt finds every dependency here and would install the package alone.
simulation=$(apt-get install --simulate "$deb" 2>&1) || fail "apt-get: $simulation"
actions=$(grep -E '^(Inst|Remv|Conf) ' <<<"$simulation" | cut -d' ' -f1,2 | LC_ALL=C sort)
[[ $actions == $'Conf tavola\nInst tavola' ]] || fail "apt-get would do"$'\n'"$actions"

# The program is up once Qt has drawn its whole window, 320 by 334 pixels. It
# takes no command line and never ends by itself, so it is stopped once seen.
log=$work/tavola.log
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' "$program" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
drawn='Drawing QRegion\(0,0 320x334\) of MainWindow\('
for ((poll = 0; poll < 200; ++poll)); do
    grep -qE "$drawn" "$log" && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$log")"
    sleep 0.05
done
grep -qE "$drawn" "$log" || fail "the window was not drawn within 10 seconds: $(tail -5 "$log")"
kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
echo "package: $(basename "$deb") passes"
