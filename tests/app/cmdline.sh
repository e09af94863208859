#!/usr/bin/env bash
# --help, --help-all and --version must answer, and exit with 0, where no display exists.
set -u
program=$1
version=$2
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" 2>&1; }
failed=0
check() { # <what> <expected exit code> <actual exit code> <output> <pattern>...
    local what=$1 want=$2 got=$3 output=$4
    shift 4
    if [[ $got != "$want" ]]; then
        echo "$what: exit code $got, expected $want; output:"$'\n'"$output" >&2
        failed=1
    fi
    for pattern in "$@"; do
        if ! grep -qE -- "$pattern" <<<"$output"; then
            echo "$what: output lacks /$pattern/; output:"$'\n'"$output" >&2
            failed=1
        fi
    done
}
for option in --version -v; do
    output=$(run "$option") rc=$?
    check "$option" 0 "$rc" "$output" "^tessaly-geometry ${version//./\\.}\$"
done
for option in --help -h; do
    output=$(run "$option") rc=$?
    check "$option" 0 "$rc" "$output" "^Usage: .*tessaly-geometry \[options\]" \
        "Tessaly Geometry Calculator" "--help" "--version"
done
# The help speaks the locale's language, but under the C locale English whatever LANGUAGE
# asks for (as gettext programs do).
english="^Tessaly Geometry Calculator: area, perimeter, volume and surface area"
german="^Tessaly Geometrie-Rechner: "
in_locale() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_MESSAGES \
        LANG="$1" LC_ALL="$2" LANGUAGE="$3" "$program" --help 2>&1
}
output=$(in_locale de_DE.UTF-8 "" "") rc=$?
check "--help under LANG=de_DE" 0 "$rc" "$output" "$german"
output=$(in_locale C "" de) rc=$?
check "--help under LANG=C LANGUAGE=de" 0 "$rc" "$output" "$english"
output=$(in_locale de_DE.UTF-8 C de) rc=$?
check "--help under LC_ALL=C LANGUAGE=de" 0 "$rc" "$output" "$english"
output=$(run --help-all) rc=$?
check --help-all 0 "$rc" "$output" "^Usage: " "--version" "-platform" "-reverse"
exit $failed
