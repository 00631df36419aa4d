#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer on)
# and runs each for SECONDS; exits non-zero when any target crashes, hangs or reports.
#   fuzz/run.sh SECONDS [more libFuzzer options]
# Each target starts from its seeds in fuzz/corpus/<name> (the target's name without "_fuzzer") and grows a
# working corpus in build-fuzzers/corpus/<target>; a failing input is kept in build-fuzzers/artifacts/ and
# is rerun with build-fuzzers/<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS [libFuzzer options]}
shift
targets=(number_text_fuzzer recalculation_fuzzer raster_fuzzer calculation_file_fuzzer)
packages=(clang-14 libclang-rt-14-dev cmake ninja-build qt6-base-dev libeigen3-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=build-fuzzers
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=None
cmake --build "$build" --parallel "$(nproc)"

mkdir -p "$build/artifacts"
status=0
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    echo "== $target: $seconds s"
    # -timeout: one input running this long is a hang; the seeds are read but never written.
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$@" \
        "$build/corpus/$target" "fuzz/corpus/${target%_fuzzer}"; then
        echo "== $target FAILED" >&2
        status=1
    fi
done
exit $status
