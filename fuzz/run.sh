#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each one for a fixed time, starting from its corpus in fuzz/corpus/, which is
# replayed first, so every regression input kept there is checked again. Fails when any
# target reports a finding (crash, timeout, sanitizer report, failed check).
#
# Usage: fuzz/run.sh [seconds per target]          (default 30)
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_JOBS (build jobs, default nproc),
#              FUZZ_TARGETS (default: all, as the build lists them in fuzz-targets.txt),
#              FUZZ_TIMEOUT (seconds per input, default 2).
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${1:-30}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
TIMEOUT=${FUZZ_TIMEOUT:-2}

echo "Building the fuzz targets in $BUILD_DIR ..."
source scripts/builddir.sh
reset_foreign_generator "$BUILD_DIR"
cmake --preset fuzz -B "$BUILD_DIR" >/dev/null
if ! cmake --build "$BUILD_DIR" -j"${FUZZ_JOBS:-$(nproc)}" --target fuzzers \
        >"$BUILD_DIR/fuzz-build.log" 2>&1; then
    cat "$BUILD_DIR/fuzz-build.log" >&2
    echo "The fuzz build failed." >&2
    exit 1
fi
TARGETS=(${FUZZ_TARGETS:-$(cat "$BUILD_DIR/fuzz-targets.txt")})
((${#TARGETS[@]})) || { echo "No fuzz targets listed in $BUILD_DIR/fuzz-targets.txt" >&2; exit 1; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

findings="$BUILD_DIR/fuzz-findings"
mkdir -p "$findings"
failed=()
summary=()
for target in "${TARGETS[@]}"; do
    # New inputs go to a scratch folder: the corpus in the repository changes only by hand.
    scratch=$(mktemp -d)
    log="$BUILD_DIR/fuzz-$target.log"
    echo "Fuzzing $target for ${SECONDS_EACH}s ..."
    lsan=$LSAN_OPTIONS
    # LeakSanitizer 14 crashes while it reads the dynamic thread-local storage of the picture
    # plugins Qt loads ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal
    # error"), so the picture target's leak checks leave thread-local storage out.
    [[ $target == picture ]] &&
        lsan="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0:use_tls=0"
    status=0
    LSAN_OPTIONS=$lsan "$BUILD_DIR/bin/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        "$scratch" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    rm -rf "$scratch"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    summary+=("$(printf '%-12s %12s executions' "$target" "${runs:-?}")")
    if ((status != 0)); then
        failed+=("$target")
        echo "FINDING in $target (exit $status); the input is in $findings/, the log:" >&2
        grep -E -A40 'FINDING|ERROR|runtime error|==[0-9]+==' "$log" | head -80 >&2 || tail -40 "$log" >&2
    fi
done

printf '%s\n' "${summary[@]}"
if ((${#failed[@]})); then
    echo "Fuzzing found problems in: ${failed[*]}" >&2
    exit 1
fi
echo "Fuzzing: no findings."
