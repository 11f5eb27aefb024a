#!/usr/bin/env bash
# Installs what is missing, then formats every C++ file of the checkout (those git
# tracks, and new ones it does not ignore) by the checked-in .clang-format, with the
# release's clang-format as scripts/setup.sh installs it: 14 on Debian 12, 19 on
# Debian 13, 21 on Debian unstable, which format these sources alike by it. Another
# version may format them otherwise, so it is refused. With --check it changes
# nothing, and fails naming the files that are not formatted and the command that
# formats them.
#   format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --format

version=$(clang-format --version)
if [[ ! $version =~ version\ (14|19|21)\. ]]; then
    echo "format: the sources are formatted alike by clang-format 14, 19 and 21, but this is: $version" >&2
    exit 1
fi

files=()
while IFS= read -r file; do
    [[ -f $file ]] && files+=("$file")
done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')

if [[ ${1-} != --check ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi

# One run over all the files reports each place that differs, with the file's name;
# anything else it reports is shown as it is.
if ! report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
    drifted=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" |
        sort -u | tr '\n' ' ')
    if [[ -z $drifted ]]; then
        printf '%s\n' "$report" >&2
        exit 1
    fi
    echo "format: not formatted by .clang-format: ${drifted% }" >&2
    echo "format: run 'bash scripts/format.sh' to format them" >&2
    exit 1
fi
