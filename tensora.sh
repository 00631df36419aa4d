#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and runs the program or the tests.
#   ./tensora.sh run             build and start Tensora
#   ./tensora.sh test            build and run every test
#   ./tensora.sh test-sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer
# Further arguments go to CMake, e.g. ./tensora.sh test -DTENSORA_WARNINGS_AS_ERRORS=ON
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core
          xvfb xauth locales desktop-file-utils appstream libxml2-utils dpkg-dev file poppler-utils
          shared-mime-info qt6-tools-dev qt6-l10n-tools libeigen3-dev)

install_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

command=${1:-}
shift || true
case "$command" in
    run)
        install_packages
        # Only the program and its libraries: the tests and benchmarks are for the test command.
        build build -DBUILD_TESTING=OFF -DTENSORA_BUILD_BENCH=OFF "$@"
        exec ./build/app/Tensora
        ;;
    test)
        install_packages
        build build -DBUILD_TESTING=ON -DTENSORA_BUILD_BENCH=ON "$@"
        ctest --test-dir build --output-on-failure --parallel "$(nproc)"
        ;;
    test-sanitize)
        install_packages
        build build-sanitize -DTENSORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON "$@"
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
        ;;
    *)
        echo "usage: $0 run | test | test-sanitize" >&2
        exit 2
        ;;
esac
