#!/usr/bin/env bash
# Walks the real program through every window as a user does, on a virtual X display:
# types measures and calculates, opens the Focus card, the formula sheet and the About box
# and closes them, opens each tool window from its shortcut, uses it a little and closes it
# with its close box, and at last closes the main window. The program must end by itself
# with exit code 0, so that whatever runs at exit (the sanitizers' leak check among it) has
# run, and print no sanitizer report on the way. Built with the sanitizers, this is the
# sanitizer run of the whole program.
# Usage: walk.sh PROGRAM CLOSEWINDOW
set -u
program=$1
closewindow=$2
for tool in xvfb-run xdotool; do
    command -v $tool >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

main_title="Tessaly Geometry Calculator Q8"
# A window without a title of its own (the modal cards and sheets) is named after the program.
untitled="tessaly-geometry"

# Runs inside the virtual display.
walk() {
    local log=$1 pid step
    fail() {
        echo "walk: $step: $*" >&2
        echo "the program's messages:" >&2
        tail -40 "$log" >&2
        # WALK_SHOTS=folder keeps a picture of the screen at the failure.
        [[ -n ${WALK_SHOTS:-} ]] && command -v import >/dev/null &&
            import -window root "$WALK_SHOTS/walk-failed.png" && echo "screen: $WALK_SHOTS/walk-failed.png" >&2
        kill $pid 2>/dev/null
        exit 1
    }
    # Waits until a window of that title is shown (or, with "gone", is no longer shown).
    wait_for() {
        local title=$1 want=${2:-shown}
        for _ in $(seq 1 300); do
            "$closewindow" --find $pid "$title" 2>/dev/null
            case "$want:$?" in shown:0 | gone:1) return 0 ;; esac
            kill -0 $pid 2>/dev/null || fail "the program ended"
            sleep 0.1
        done
        fail "\"$title\" not $want"
    }
    # Without a window manager nothing gives a window the keyboard: give it, as a click
    # on a title bar would, and put the pointer over it.
    point_at() {
        local id
        id=$("$closewindow" --id $pid "$1")
        [[ -n $id ]] || fail "no window \"$1\" to point at"
        timeout 10 xdotool windowfocus --sync "$id" || fail "\"$1\" does not take the keyboard"
        xdotool mousemove --window "$id" "${2:-20}" "${3:-20}"
        sleep 0.2
    }
    keys() { xdotool key --delay 60 "$@"; }
    close() {
        local attempt
        for attempt in 1 2 3 4 5 6 7 8 9 10; do
            "$closewindow" $pid "$1" || fail "\"$1\" has no close box to press"
            for _ in $(seq 1 20); do
                if ! "$closewindow" --find $pid "$1" 2>/dev/null; then
                    return 0
                fi
                sleep 0.1
            done
        done
        fail "\"$1\" not gone"
    }
    # Opens a window from a main window shortcut, uses it, closes it.
    tool() {
        local shortcut=$1 title=$2
        shift 2
        step="$title"
        point_at "$main_title" 200 10
        keys "$shortcut"
        wait_for "$title"
        point_at "$title" 120 120
        "$@"
        close "$title"
    }

    # The server may take a moment to accept clients under load (exit code 2: no display).
    for _ in $(seq 1 100); do
        "$closewindow" --find 0 "$main_title" 2>/dev/null; (($? != 2)) && break
        sleep 0.1
    done
    "$program" 2>"$log" &
    pid=$!
    step="start"
    wait_for "$main_title"
    # The logo window has gone when the main window shows; let it settle.
    sleep 0.5

    step="calculate"
    point_at "$main_title" 200 10
    # The first slot has the keyboard at start; Tab leads to the next one.
    keys 3 Tab 4 Tab 5 ctrl+a
    step="Focus card"
    keys ctrl+f
    wait_for "$untitled"
    point_at "$untitled" 40 40
    keys Escape # any character closes the card
    wait_for "$untitled" gone
    step="formula sheet"
    point_at "$main_title" 200 10
    keys F1
    wait_for "$untitled"
    point_at "$untitled" 40 40
    keys Down Down # another family's sheet
    xdotool click 1 # a click on the sheet closes it
    wait_for "$untitled" gone
    step="About box"
    point_at "$main_title" 200 10
    keys alt+h a
    wait_for "$untitled"
    point_at "$untitled" 40 40
    keys space # any character closes the box
    wait_for "$untitled" gone

    tool ctrl+l "Calculator" keys 1 2 plus 3 Return BackSpace 7 asterisk 6 Return
    tool ctrl+r "Tessaly Geometry Calculator - Regular Polygon Calculator" keys 6 Tab 2 Return
    tool ctrl+g "Tessaly Geometry Calculator - Function Graphing Calculator" keys Tab 2 Tab 1 Return
    draw() {
        xdotool mousemove --window "$("$closewindow" --id $pid Palette)" 60 60 \
            mousedown 1 mousemove_relative 30 20 mousemove_relative 40 -10 mouseup 1
    }
    tool ctrl+e "Palette" draw
    tool ctrl+t "TextBoard" keys H e l l o Return F5 ctrl+a ctrl+c End ctrl+v ctrl+z
    tool ctrl+o "Options" keys Tab Tab

    step="closing the main window"
    close "$main_title"
    for _ in $(seq 1 300); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    kill -0 $pid 2>/dev/null && fail "the program did not end after its main window was closed"
    wait $pid
    local code=$?
    if ((code != 0)); then
        cat "$log" >&2
        echo "walk: the program ended with exit code $code" >&2
        exit 1
    fi
    if grep -E -q 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
        cat "$log" >&2
        echo "walk: the sanitizers reported a fault" >&2
        exit 1
    fi
    echo "walked every window; exit code 0"
}

if [[ ${1:-} == --inside ]]; then
    shift
    program=$1 closewindow=$2
    walk "$3"
    exit
fi

unset QT_QPA_PLATFORM
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Settings the program keeps go to a home of its own, not the user's.
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A display number of its own, away from those other test runs on this machine use.
xvfb-run -a -n $((200 + RANDOM % 600)) -s "-screen 0 1600x1200x24" \
    "$0" --inside "$program" "$closewindow" "$scratch/program.log"
