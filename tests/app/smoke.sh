#!/usr/bin/env bash
# Starts the real program on a virtual X display and waits for its main window.
set -u
program=$1
if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "xvfb-run or xwininfo is missing (packages xvfb, x11-utils)" >&2
    exit 1
fi
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1" & pid=$!
    for _ in $(seq 1 100); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"Tessaly Geometry Calculator Q8\""; then
            kill $pid; wait $pid 2>/dev/null; echo "main window shown"; exit 0
        fi
        sleep 0.1
    done
    kill $pid 2>/dev/null; echo "main window did not appear" >&2; exit 1
' smoke "$program"
