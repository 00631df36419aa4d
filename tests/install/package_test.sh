#!/usr/bin/env bash
# Builds the .deb into a temporary folder and checks its control fields and contents, without installing it.
#   package_test.sh <cpack> <build dir> <application id> <version> <svg_icon_check>
set -euo pipefail
cpack=$1 build=$2 id=$3 version=$4 iconCheck=$5
source "$(dirname "$0")/check_tree.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; exit 1; }
shopt -s nullglob
debs=("$work/out"/tensora_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one tensora_*.deb, found: ${debs[*]:-none}" >&2; exit 1; }
deb=${debs[0]}
[ "$(basename "$deb")" = "tensora_${version}_$(dpkg --print-architecture).deb" ] \
    || { echo "FAIL: the package file is named $(basename "$deb")" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
fail=0
expect_field() {
    [ "$(field "$1")" = "$2" ] || { echo "FAIL: $1 is '$(field "$1")', expected '$2'" >&2; fail=1; }
}
expect_field Package tensora
expect_field Version "$version"
expect_field Section science
[ -n "$(field Maintainer)" ] || { echo "FAIL: no Maintainer" >&2; fail=1; }

# Depends lists packages separated by commas, each possibly with a version: compare names, not substrings.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for p in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
    grep -qx "$p" <<<"$depends" || { echo "FAIL: Depends does not name $p: $(field Depends)" >&2; fail=1; }
done
# The illustration is compiled in: the program needs no SVG library at run time.
if grep -q '^libqt6svg' <<<"$depends"; then echo "FAIL: Depends names an SVG library: $(field Depends)" >&2; fail=1; fi

# Everything is owned by root; the program is executable by all.
listing=$(dpkg-deb -c "$deb")
if grep -v ' root/root ' <<<"$listing" >&2; then
    echo "FAIL: the files above are not owned by root" >&2
    fail=1
fi
grep -qE '^-rwxr-xr-x root/root +[0-9]+ [-0-9]+ [0-9:]+ \./usr/bin/Tensora$' <<<"$listing" \
    || { echo "FAIL: ./usr/bin/Tensora is missing or not mode 755: $listing" >&2; fail=1; }

# The unpacked /usr is the same desktop application as an install tree.
dpkg-deb -x "$deb" "$work/root"
[ -z "$(cd "$work/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)" ] \
    || { echo "FAIL: the package installs outside /usr" >&2; fail=1; }
check_tree "$work/root/usr" "$id" "$iconCheck" || fail=1

[ $fail -eq 0 ] || exit 1
echo "$(basename "$deb") is a complete desktop application package"
