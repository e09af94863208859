#!/usr/bin/env bash
# Builds the Debian package from a built tree and proves it on this machine: judges it with
# lintian (any error or warning fails), installs it with apt-get, validates the installed
# desktop entry and AppStream metadata, finds its manual page, asks the installed program
# for --version without a display, starts it on a virtual display, closes its main window
# through the close box's message (WM_DELETE_WINDOW) and checks that it ends by itself with
# exit code 0. The package is removed again at the end, and nothing of it may stay behind.
#
# Usage (as root): scripts/package-check.sh [build-dir] [--keep]
#   --keep  leaves the package installed
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build
KEEP=0
for arg in "$@"; do
    case $arg in
        --keep) KEEP=1 ;;
        *) BUILD_DIR=$arg ;;
    esac
done
PACKAGE=tessaly-geometry
APP_ID=org.tessaly.geometry
TITLE="Tessaly Geometry Calculator Q8"
started=$SECONDS
step() { printf '\n== %s (%ds)\n' "$*" $((SECONDS - started)); }

if [[ $(id -u) -ne 0 ]]; then
    echo "package-check installs packages: run it as root." >&2
    exit 1
fi

# What the check needs beyond the build (scripts/packages.sh).
source scripts/packages.sh
step "Packages for the check"
ensure_packages "${PACKAGE_CHECK_PACKAGES[@]}"
export DEBIAN_FRONTEND=noninteractive
APT=(apt-get -o DPkg::Lock::Timeout=600)

work=$(mktemp -d)
installed=0
cleanup() {
    rm -rf "$work"
    if ((installed && !KEEP)); then
        step "Removing the package"
        "${APT[@]}" remove -y -qq "$PACKAGE" >/dev/null
    fi
}
trap cleanup EXIT

step "Building the package in $BUILD_DIR"
cmake --build "$BUILD_DIR" -j"$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
rm -f "$BUILD_DIR"/"$PACKAGE"_*.deb
(cd "$BUILD_DIR" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$BUILD_DIR"/"$PACKAGE"_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || { echo "cpack made no package" >&2; cat "$work/cpack.log" >&2; exit 1; }
echo "$(basename "$deb"), $(du -h "$deb" | cut -f1)"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

step "Judging it with lintian"
# Informational tags are shown but pass. (Its advice against root is left out.)
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" 2>&1 |
    { grep -v "running with root privileges is not recommended" || true; }
# The fonts come from Debian's font packages: the package holds links to them, no copies.
copies=$(dpkg-deb -c "$deb" | grep -E '\.(ttf|otf)$' | grep -v '^l' || true)
if [[ -n $copies ]]; then
    echo "the package holds font files instead of links to the font packages':" >&2
    echo "$copies" >&2
    exit 1
fi

step "Installing it with apt-get"
installed=1
(cd "$(dirname "$deb")" && "${APT[@]}" install -y -qq --reinstall "./$(basename "$deb")")
program=$(command -v "$PACKAGE")
[[ $program == /usr/bin/$PACKAGE ]] || { echo "installed program found at '$program'" >&2; exit 1; }
[[ -d /usr/share/$PACKAGE/Data && ! -e /usr/Data ]] || { echo "Data is not in /usr/share/$PACKAGE" >&2; exit 1; }

step "Validating the desktop entry and the AppStream metadata"
desktop-file-validate "/usr/share/applications/$APP_ID.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$APP_ID.metainfo.xml"

step "Finding the manual page"
man -w "$PACKAGE"
MANWIDTH=80 man "$PACKAGE" 2>/dev/null | grep -q "^NAME" || { echo "man $PACKAGE shows no page" >&2; exit 1; }
man -k "$PACKAGE" | grep "^$PACKAGE (1)" || { echo "man -k does not list $PACKAGE" >&2; exit 1; }

step "Asking for --version and --help without a display"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >/dev/null

step "Starting the installed program on a virtual display and closing it"
cc -O2 -o "$work/close-window" scripts/close-window.c -lX11
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$program" "$TITLE" "$work/close-window" <<'RUN'
program=$1 title=$2 close_window=$3
"$program" & pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1) || true
if [[ -z $window ]]; then
    echo "the main window \"$title\" did not appear" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
echo "main window $window shown"
# The fonts are read through the installed Data folder, whose links lead to the font
# packages' files: FreeType maps the files it reads, under their real names.
fonts=0
for link in /usr/share/tessaly-geometry/Data/Font/*; do
    grep -qF "$(readlink -f "$link")" "/proc/$pid/maps" && fonts=$((fonts + 1))
done
if ((fonts == 0)); then
    echo "the program reads no font of /usr/share/tessaly-geometry/Data/Font" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
"$close_window" "$window"
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program is still running 10 s after its main window was closed" >&2
    kill "$pid"
    exit 1
fi
wait "$pid"
rc=$?
echo "closed; exit code $rc"
exit $rc
RUN

if ((!KEEP)); then
    step "Removing the package"
    dpkg -L "$PACKAGE" >"$work/files"
    "${APT[@]}" remove -y -qq "$PACKAGE" >/dev/null
    installed=0
    left=$(while read -r f; do if [[ -f $f || -L $f ]]; then echo "$f"; fi; done <"$work/files")
    if [[ -n $left || -e /usr/share/$PACKAGE ]]; then
        echo "files left behind after removal:" >&2
        echo "${left:-/usr/share/$PACKAGE}" >&2
        exit 1
    fi
    echo "removed; no file of it left"
fi

step "Package check passed"
