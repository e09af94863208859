#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages), then configures and builds.
# Usage: scripts/setup.sh [build-dir] [extra cmake options...]
#        scripts/setup.sh --packages   (installs what is missing, builds nothing)
# With GEOMETRY_PRINT_TEST=1 it also installs the print server, the PDF printer and
# pdftotext for the printing test (CI; scripts/printer.sh then sets up the printer).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake qt6-base-dev qt6-base-private-dev libgl-dev libxcb1-dev pkg-config
          xvfb xauth x11-utils xdotool dbus at-spi2-core python3-pyatspi
          fonts-dejavu-core fonts-liberation2 fonts-noto-core)
if [[ ${GEOMETRY_PRINT_TEST:-0} == 1 ]]; then
    PACKAGES+=(cups printer-driver-cups-pdf poppler-utils)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    if [[ $(id -u) -eq 0 ]]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        echo "or run this command again as root." >&2
        exit 1
    fi
fi

[[ ${1:-} == --packages ]] && exit 0

BUILD_DIR=${1:-build}
shift || true
echo "Building in $BUILD_DIR ..."
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
if ! cmake --build "$BUILD_DIR" -j"$(nproc)" >"$BUILD_DIR/build.log" 2>&1; then
    cat "$BUILD_DIR/build.log" >&2
    echo "The build failed (log: $BUILD_DIR/build.log)." >&2
    exit 1
fi
