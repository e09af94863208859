#!/usr/bin/env bash
# The results of a keyboard calculation reach a screen reader: the program runs on a virtual
# display with the accessibility bus of its own D-Bus session, and an AT-SPI client checks
# what a screen reader receives (atspi_results.py). Skips (77) when a package it needs is
# missing: at-spi2-core, python3-pyatspi, dbus, xvfb, xdotool.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# The system's Python, where Debian's python3-pyatspi lives (not one a user put first).
python=/usr/bin/python3
[[ -x $python ]] || python=python3

missing=()
command -v dbus-run-session >/dev/null || missing+=(dbus)
command -v xvfb-run >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
"$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
    echo "SKIP: missing ${missing[*]}"
    exit 77
fi

export NO_AT_BRIDGE=0
exec xvfb-run -a -s "-screen 0 1600x1200x24" \
    dbus-run-session -- "$python" "$here/atspi_results.py" "$program"
