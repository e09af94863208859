#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its main window, closes it as
# a user does (the close box's WM_DELETE_WINDOW message) and checks that the program ends
# by itself with exit code 0, so that whatever runs at exit (the sanitizers' leak check
# among it) has run.
# Usage: smoke.sh PROGRAM CLOSEWINDOW
set -u
program=$1
closewindow=$2
if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is missing (package xvfb)" >&2
    exit 1
fi
unset QT_QPA_PLATFORM
# A display number of its own, away from :99, which other test runs on this machine use;
# CTest runs one display test at a time (the resource lock "display").
# -noreset: an X server resets when its last client leaves, and the probe below that waits
# for the server is such a client; a program that connects during the reset finds no display.
exec xvfb-run -a -n $((200 + RANDOM % 600)) -s "-noreset -screen 0 1280x800x24" bash -c '
    program=$1 closewindow=$2 title="Tessaly Geometry Calculator Q8"
    # The server may take a moment to accept clients under load (exit code 2: no display).
    for _ in $(seq 1 100); do
        "$closewindow" --find 0 "$title" 2>/dev/null; (($? != 2)) && break
        sleep 0.1
    done
    "$program" & pid=$!
    shown=
    for _ in $(seq 1 200); do
        if "$closewindow" --find $pid "$title" 2>/dev/null; then shown=1; break; fi
        kill -0 $pid 2>/dev/null || break # it ended without showing its window
        sleep 0.1
    done
    if [[ -z $shown ]]; then
        kill $pid 2>/dev/null; echo "main window did not appear" >&2; exit 1
    fi
    echo "main window shown"
    # The close box pressed once; the shell reaps the program when it ends, and wait gives
    # its exit code.
    if ! "$closewindow" $pid "$title"; then
        kill $pid 2>/dev/null; echo "the main window has no close box to press" >&2; exit 1
    fi
    for _ in $(seq 1 300); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid; code=$?
            if ((code != 0)); then echo "the program ended with exit code $code" >&2; exit 1; fi
            echo "closed, exit code 0"; exit 0
        fi
        sleep 0.1
    done
    kill $pid 2>/dev/null; echo "the program did not end after its main window was closed" >&2
    exit 1
 ' smoke "$program" "$closewindow"
