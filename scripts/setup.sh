#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages, listed in scripts/packages.sh), then
# configures and builds with a preset of CMakePresets.json.
# Usage: scripts/setup.sh [preset] [extra cmake options...]
#            preset: default (build/), werror (build/, warnings as errors),
#                    sanitize (build-sanitize/); default when left out;
#                    program (build/ as default, but only the program and its Data folder)
#        scripts/setup.sh --packages   (installs what is missing, builds nothing)
# With GEOMETRY_PRINT_TEST=1 it also installs the print server, the PDF printer and
# pdftotext for the printing test (CI; scripts/printer.sh then sets up the printer).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/builddir.sh

packages=("${BUILD_PACKAGES[@]}")
[[ ${GEOMETRY_PRINT_TEST:-0} == 1 ]] && packages+=("${PRINT_TEST_PACKAGES[@]}")
ensure_packages "${packages[@]}"

[[ ${1:-} == --packages ]] && exit 0

PRESET=${1:-default}
shift || true
CONFIGURE_PRESET=$PRESET
[[ $PRESET == program ]] && CONFIGURE_PRESET=default
binary_dir=build
[[ $CONFIGURE_PRESET == sanitize ]] && binary_dir=build-sanitize
reset_foreign_generator "$binary_dir"
echo "Building with the preset $PRESET ..."
cmake --preset "$CONFIGURE_PRESET" "$@" >/dev/null
log=$(mktemp --tmpdir "geometry-build-$PRESET.XXXXXX.log")
if ! cmake --build --preset "$PRESET" -j"$(nproc)" >"$log" 2>&1; then
    cat "$log" >&2
    echo "The build failed (log: $log)." >&2
    exit 1
fi
rm -f "$log"
