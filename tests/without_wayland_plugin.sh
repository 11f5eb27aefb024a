# Sourced by the tests. without_wayland_plugin PROGRAM PLUGINS FOLDER: makes in FOLDER a
# copy of PROGRAM that finds Qt's plugins in PLUGINS, all but the Wayland platform's,
# as on a system where qt6-wayland is not installed, and prints the copy's path. Qt
# reads the plugins' place from the qt.conf beside the program.
without_wayland_plugin() {
    local program=$1 plugins=$2 folder=$3
    mkdir -p "$folder/plugins/platforms"
    local found
    for found in "$plugins"/*; do
        [[ $found == */platforms ]] || ln -s "$found" "$folder/plugins/"
    done
    for found in "$plugins"/platforms/*; do
        [[ $found == *wayland* ]] || ln -s "$found" "$folder/plugins/platforms/"
    done
    printf '[Paths]\nPlugins=%s\n' "$folder/plugins" >"$folder/qt.conf"
    cp "$program" "$folder/"
    echo "$folder/$(basename "$program")"
}
