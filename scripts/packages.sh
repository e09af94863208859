# The Debian 12 packages the project needs, all in this one file, and how to get them.
# Sourced by scripts/setup.sh, scripts/package-check.sh and .ci/run.

# Building, the tests and the walk on a virtual display (the accessibility test with the
# accessibility bus of at-spi2-core), and the fonts of the Data folder;
# the translations (lupdate/lrelease and their CMake functions, Qt's own translations, a
# font with Chinese letters).
BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev libgl-dev libxcb1-dev
                pkg-config xvfb xauth x11-utils xdotool
                fonts-dejavu-core fonts-liberation2 fonts-noto-core
                qt6-svg-dev poppler-utils dbus at-spi2-core python3-pyatspi
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei)
# The printing test (GEOMETRY_PRINT_TEST=1): print server, PDF printer, pdftotext.
PRINT_TEST_PACKAGES=(cups printer-driver-cups-pdf poppler-utils)
# The format check of .ci/run.
FORMAT_PACKAGES=(clang-format)
# The fuzz targets: clang with its sanitizer and libFuzzer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# scripts/package-check.sh: dpkg-shlibdeps (dependencies of the package), lintian and the
# two validators, man, a virtual display, xdotool to find the window, Xlib to close it.
PACKAGE_CHECK_PACKAGES=(dpkg-dev lintian desktop-file-utils appstream man-db xvfb xauth xdotool
                        libx11-dev)

# Prints the packages among the arguments that are not installed.
missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

# Installs the packages among the arguments that are missing, as root with apt-get;
# otherwise names them and fails.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${missing[*]}" >&2
        echo "or run this command again as root." >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    local apt=(apt-get -o DPkg::Lock::Timeout=600)
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}
