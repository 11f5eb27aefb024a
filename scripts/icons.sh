#!/usr/bin/env bash
# Draws the program's icons for the desktop's theme into dist/, with the code that
# draws the window's icon: a PNG at the mark's own size and a scalable SVG, both
# named by the program's id. Run it after a change to the mark, and commit the two
# files; the test tst_icon holds them to the window's icon.
#   icons.sh
set -euo pipefail
cd "$(dirname "$0")/.."

id=$(sed -n 's/^set(TAVOLA_ID \(.*\))$/\1/p' CMakeLists.txt)
[[ -n $id ]] || {
    echo "icons: CMakeLists.txt names no TAVOLA_ID" >&2
    exit 1
}
bash scripts/build.sh icons
build/dist/icons "dist/$id.png" "dist/$id.svg"
echo "icons: drew dist/$id.png and dist/$id.svg"
