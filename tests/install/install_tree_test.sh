#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks the desktop application it makes.
#   install_tree_test.sh <cmake> <build dir> <application id> <svg_icon_check>
set -euo pipefail
cmake=$1 build=$2 id=$3 iconCheck=$4
source "$(dirname "$0")/check_tree.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix" "$id" "$iconCheck"
echo "install tree under $work/prefix is a complete desktop application"
