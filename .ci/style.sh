#!/usr/bin/env bash
# The rules the compiler does not check: every C++ file of ours formatted as .clang-format says, and clang-tidy
# (.clang-tidy) finding nothing in core/, ui/, app/ and tools/. Needs a configured and built build folder (the
# generated headers and compile_commands.json).
#   .ci/style.sh [BUILD_FOLDER]   default build
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# A NOLINT names its check and says why: "// NOLINT(check-name): reason".
if git grep -n -E 'NOLINT' -- '*.cpp' '*.h' | grep -v -E 'NOLINT(NEXTLINE)?\([a-z0-9.,*-]+\):? +[^ ]'; then
    echo "a NOLINT above names no check or gives no reason" >&2
    exit 1
fi

sources=$(git ls-files 'core/*.cpp' 'ui/*.cpp' 'app/*.cpp' 'tools/*.cpp')
# clang-tidy prints its findings and exits non-zero on any of them (WarningsAsErrors).
echo "$sources" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet
