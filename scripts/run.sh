#!/usr/bin/env bash
# Sets everything up, builds the program and its Data folder (not the tests), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh program
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open." >&2
    echo "To run the program anyway on a virtual display:" >&2
    echo "    xvfb-run -a -s '-screen 0 1280x800x24' build/bin/tessaly-geometry" >&2
    exit 2
fi
exec build/bin/tessaly-geometry
