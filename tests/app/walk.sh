#!/usr/bin/env bash
# Walks the real program through every window as a user does, on a virtual X display:
# types measures and calculates, then opens every window of the tool registry (the list
# TOOLWINDOWS prints) from its keys on the main window, uses it a little and closes it (a
# tool window with its close box, a modal window as a user does), and at last closes the
# main window. The program must end by itself
# with exit code 0, so that whatever runs at exit (the sanitizers' leak check among it) has
# run, and print no sanitizer report on the way. Built with the sanitizers, this is the
# sanitizer run of the whole program.
# Usage: walk.sh PROGRAM CLOSEWINDOW TOOLWINDOWS
set -u
program=$1
closewindow=$2
toolwindows=${3:-}
for tool in xvfb-run xdotool; do
    command -v $tool >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# The main window's title, in the language of the run: the first line of the list.
main_title=""
# A window without a title of its own (the modal cards) is named after the program.
untitled="tessaly-geometry"

# What the walk does in a window once it is open, by objectName (and title); a window
# without an entry is opened and closed. A modal window is then closed by a click on the point
# of its ground that the list gives.
use_window() {
    case $1 in
    frmCalculator) keys 1 2 plus 3 Return BackSpace 7 asterisk 6 Return ;;
    frmRPC) keys 6 Tab 2 Return ;;
    frmFGC) keys Tab 2 Tab 1 Return ;;
    frmPalette)
        xdotool mousemove --window "$("$closewindow" --id $pid "$2")" 60 60 \
            mousedown 1 mousemove_relative 30 20 mousemove_relative 40 -10 mouseup 1
        ;;
    frmTextboard) keys H e l l o Return F5 ctrl+a ctrl+c End ctrl+v ctrl+z ;;
    frmOptions) keys Tab Tab ;;
    frmWorking) keys ctrl+shift+c Tab ;;
    frmFF) keys Down Down ;; # another family's sheet
    *) return 1 ;;
    esac
}

# Runs inside the virtual display.
walk() {
    local log=$1 windows=$2 pid step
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
        "$closewindow" $pid "$1" || fail "\"$1\" has no close box to press"
        wait_for "$1" gone
    }
    # Opens a tool window from its keys on the main window, uses it, closes its close box.
    tool() {
        local name=$1 keys=$2 title=$3
        step="$title"
        point_at "$main_title" 200 10
        keys $keys
        wait_for "$title"
        point_at "$title" 120 120
        use_window "$name" "$title"
        close "$title"
    }
    # Opens a modal window from its keys on the main window, uses it, closes it with a click
    # at that point (x y) of its ground. Its use may change its title (the formula sheet is
    # called by the family it shows): it is gone when no window has the title it has then.
    modal() {
        local name=$1 keys=$2 click=$3 title=$4 id
        step="$name"
        point_at "$main_title" 200 10
        keys $keys
        wait_for "$title"
        id=$("$closewindow" --id $pid "$title")
        point_at "$title" $click
        use_window "$name" "$title"
        title=$(xdotool getwindowname "$id") || fail "\"$title\" went away before the click"
        xdotool click 1
        wait_for "$title" gone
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
    local name opening keys click title count=0
    while IFS=$'\t' read -r name opening keys click title; do
        if [[ $opening == main ]]; then
            continue
        elif [[ $opening == modal ]]; then
            modal "$name" "$keys" "$click" "${title:-$untitled}"
        else
            tool "$name" "$keys" "${title:-$untitled}"
        fi
        count=$((count + 1))
    done <"$windows"
    ((count > 0)) || fail "no windows listed in $windows"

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
    main_title=$(awk -F'\t' '$2 == "main" { print $5; exit }' "$4")
    [[ -n $main_title ]] || { echo "walk: no main window in $4" >&2; exit 1; }
    walk "$3" "$4"
    exit
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Settings the program keeps go to a home of its own, not the user's.
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[[ -n $toolwindows ]] || { echo "usage: walk.sh PROGRAM CLOSEWINDOW TOOLWINDOWS" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "$toolwindows" >"$scratch/windows.tsv" ||
    { echo "walk: $toolwindows could not list the windows" >&2; exit 1; }
unset QT_QPA_PLATFORM
# A display number of its own, away from those other test runs on this machine use.
# -noreset: the server would reset when the probe that waits for it leaves, and a program
# connecting during the reset finds no display.
xvfb-run -a -n $((200 + RANDOM % 600)) -s "-noreset -screen 0 1600x1200x24" \
    "$0" --inside "$program" "$closewindow" "$scratch/program.log" "$scratch/windows.tsv"
