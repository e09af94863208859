# Sourced by scripts/setup.sh and fuzz/run.sh.
# A build folder made by another generator (Makefiles, before the presets named Ninja) is
# configured afresh: its cache and CMake's own files go; what it built is built again.
reset_foreign_generator() { # <build folder>
    local cache=$1/CMakeCache.txt
    if [[ -f $cache ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        echo "Configuring $1/ afresh for Ninja ..."
        rm -rf "$cache" "$1/CMakeFiles"
    fi
}
