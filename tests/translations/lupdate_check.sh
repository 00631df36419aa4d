#!/usr/bin/env bash
# Reads the program's texts again with lupdate into a copy of the English translation and fails when a text is
# left without its translation (new or changed in the sources) or the file keeps a text the sources no longer have.
#   lupdate_check.sh <lupdate> <source root> <ts file> <lupdate options...>
set -euo pipefail
lupdate=$1 root=$2 ts=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$ts" "$work/check.ts"
(cd "$root" && "$lupdate" "$@" -I . -extensions cpp,h core ui app -ts "$work/check.ts") >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
cat "$work/log"

status=0
unfinished=$(grep -c 'type="unfinished"' "$work/check.ts" || true)
if [ "$unfinished" -ne 0 ]; then
    echo "FAIL: $unfinished texts have no finished English translation:" >&2
    grep -B3 'type="unfinished"' "$work/check.ts" | grep '<source>' | head -20 >&2
    status=1
fi
obsolete=$(grep -cE 'type="(vanished|obsolete)"' "$work/check.ts" || true)
if [ "$obsolete" -ne 0 ]; then
    echo "FAIL: $obsolete translations are of texts the program no longer has:" >&2
    grep -B3 -E 'type="(vanished|obsolete)"' "$work/check.ts" | grep '<source>' | head -20 >&2
    status=1
fi
exit $status
