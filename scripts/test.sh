#!/usr/bin/env bash
# Sets everything up, builds, and runs every test.
# Usage: scripts/test.sh [preset] [extra cmake options...]   (presets as scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET=${1:-default}
shift || true
scripts/setup.sh "$PRESET" "$@"
ctest --preset "$PRESET" -j"$(nproc)"
