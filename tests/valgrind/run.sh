#!/usr/bin/env bash
# Runs the window test that pastes a few hundred texts into the main window under valgrind's memcheck and
# fails on any memory error or definitely lost block. Qt's own one-time allocations are suppressed in
# tests/valgrind/qt.supp. Takes many minutes: run it by hand, not in CI.
#   tests/valgrind/run.sh [build directory, default build-valgrind]
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build-valgrind}
if ! command -v valgrind >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends valgrind
fi
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)" --target window_fuzz_test

# Qt Test stops a test function after five minutes; under valgrind one may take longer.
QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=3600000 valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=1 --num-callers=30 \
    --suppressions=tests/valgrind/qt.supp "$build/tests/ui/window_fuzz_test"
