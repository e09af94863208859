#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks the layout: the program in bin/,
# its Data folder in a folder of its own under share/ (its fonts links to the font packages'
# files), the desktop files, the manual page and the documentation, and nothing loose
# in the prefix itself.
set -u
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log" >&2
    rm -f "$prefix.log"
    exit 1
fi
rm -f "$prefix.log"

failed=0
expect() { # <test option> <path under the prefix>
    if ! test "$1" "$prefix/$2"; then
        echo "missing or wrong kind ($1): $2" >&2
        failed=1
    fi
}
expect -x bin/tessaly-geometry
expect -f "share/tessaly-geometry/Data/Font/DejaVuSans.ttf"
expect -f "share/tessaly-geometry/Data/Image/Shape/Globe.jpg"
expect -f "share/tessaly-geometry/Data/Image/Formula for/Formula for Triangle.jpg"
# The formula sheets of the other languages travel with the English ones.
for language in de es fr zh_CN; do
    expect -f "share/tessaly-geometry/Data/Image/Formula for/$language/Formula for Triangle.jpg"
    expect -f "share/tessaly-geometry/Data/Image/Formula for/$language/Formula for Triangle.txt"
done
# The double-density variants for dense screens travel with them.
expect -f "share/tessaly-geometry/Data/Image/Shape/Globe@2x.jpg"
expect -f "share/tessaly-geometry/Data/Image/Formula for/Formula for Triangle@2x.jpg"
expect -f "share/tessaly-geometry/Data/Image/LoadPicture@2x.jpg"
expect -f share/applications/org.tessaly.geometry.desktop
expect -f share/metainfo/org.tessaly.geometry.metainfo.xml
expect -f share/man/man1/tessaly-geometry.1.gz
expect -f share/doc/tessaly-geometry/copyright
for size in 16 32 48 64 128 256; do
    expect -f "share/icons/hicolor/${size}x${size}/apps/tessaly-geometry.png"
done
# The fonts are named by what they are: each link bears the name of the file it leads to.
for link in "$prefix"/share/tessaly-geometry/Data/Font/*.ttf; do
    if [[ $(basename "$link") != $(basename "$(readlink "$link")") ]]; then
        echo "font link named otherwise than its font: $(basename "$link") -> $(readlink "$link")" >&2
        failed=1
    fi
done
# The menu entry and the software centre's metadata speak the program's languages, and the
# metadata names the licence, the homepage and a screenshot.
desktop=$prefix/share/applications/org.tessaly.geometry.desktop
metainfo=$prefix/share/metainfo/org.tessaly.geometry.metainfo.xml
for language in de es fr zh_CN; do
    for key in Name GenericName Comment; do
        grep -q "^$key\[$language\]=." "$desktop" ||
            { echo "the desktop entry has no $key[$language]" >&2; failed=1; }
    done
    for element in name summary; do
        grep -q "<$element xml:lang=\"$language\">[^<]" "$metainfo" ||
            { echo "the metadata has no $element in $language" >&2; failed=1; }
    done
done
for pattern in '<project_license>GPL-3.0-or-later</project_license>' '<url type="homepage">https://' \
    '<screenshot type="default">' '<image type="source"[^>]*>https://[^<]*\.png</image>'; do
    grep -q "$pattern" "$metainfo" || { echo "the metadata lacks $pattern" >&2; failed=1; }
done
top=$(cd "$prefix" && ls -A | sort | tr '\n' ' ')
if [[ $top != "bin share " ]]; then
    echo "the prefix holds more than bin/ and share/: $top" >&2
    failed=1
fi
loose=$(cd "$prefix/share" && ls -A | grep -vxE 'applications|doc|icons|man|metainfo|tessaly-geometry')
if [[ -n $loose ]]; then
    echo "loose in share/: $loose" >&2
    failed=1
fi
if ! version=$(env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tessaly-geometry" --version); then
    echo "the installed program does not answer --version" >&2
    failed=1
fi
echo "installed: $version"
exit $failed
