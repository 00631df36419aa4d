# Checks that a tree laid out like /usr holds Tensora as a complete desktop application; sourced by the tests.
#   check_tree <prefix> <application id> <svg_icon_check program>
# Prints what is wrong and returns 1, or returns 0.

tree_fail() {
    echo "FAIL: $*" >&2
    return 1
}

# The value of a key in the [Desktop Entry] group.
desktop_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"
}

check_tree() {
    local prefix=$1 id=$2 iconCheck=$3
    local desktop=share/applications/$id.desktop
    local icon=share/icons/hicolor/scalable/apps/$id.svg
    local metainfo=share/metainfo/$id.metainfo.xml
    local mime=share/mime/packages/$id.xml

    # Exactly the program and its four desktop files: anything else would be a stray install rule.
    local expected actual
    expected=$(printf '%s\n' bin/Tensora "$desktop" "$icon" "$metainfo" "$mime" | sort)
    actual=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
    [ "$actual" = "$expected" ] || tree_fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual"))" || return 1
    [ -x "$prefix/bin/Tensora" ] || tree_fail "bin/Tensora is not executable" || return 1

    # desktop-file-validate exits 0 on warnings; only its hints are acceptable (three main categories are meant).
    local report
    report=$(desktop-file-validate "$prefix/$desktop" 2>&1) || tree_fail "desktop-file-validate: $report" || return 1
    report=$(grep -v ': hint: ' <<<"$report" || true)
    [ -z "$report" ] || tree_fail "desktop-file-validate: $report" || return 1

    local exec iconName categories
    exec=$(desktop_value "$prefix/$desktop" Exec)
    iconName=$(desktop_value "$prefix/$desktop" Icon)
    categories=$(desktop_value "$prefix/$desktop" Categories)
    [ "$exec" = "Tensora %f" ] || tree_fail "the menu entry runs '$exec', not 'Tensora %f'" || return 1
    [ "$iconName" = "$id" ] || tree_fail "the menu entry names icon '$iconName', installed is $id.svg" || return 1
    for c in Education Science Engineering; do
        [[ ";$categories" == *";$c;"* ]] || tree_fail "the menu entry is not in category $c: $categories" || return 1
    done
    [ "$(desktop_value "$prefix/$desktop" Name)" = Tensora ] || tree_fail "the menu entry is not named Tensora" || return 1
    [ -n "$(desktop_value "$prefix/$desktop" 'Comment\[ru\]')" ] || tree_fail "the menu entry has no Russian comment" || return 1

    # validate-tree also checks that the launchable's desktop file is installed beside the metadata.
    report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || tree_fail "appstreamcli: $report" || return 1
    local componentId launchable binary
    componentId=$(xmllint --xpath 'string(/component/id)' "$prefix/$metainfo")
    launchable=$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$prefix/$metainfo")
    binary=$(xmllint --xpath 'string(/component/provides/binary)' "$prefix/$metainfo")
    [ "$componentId" = "$id" ] || tree_fail "the AppStream id is '$componentId', not $id" || return 1
    [ "$launchable" = "$id.desktop" ] || tree_fail "the AppStream launchable is '$launchable'" || return 1
    [ "$binary" = Tensora ] || tree_fail "the AppStream data provides binary '$binary'" || return 1

    # The calculation files' type: the menu entry opens it, and the desktop knows it by its extension.
    local mimeTypes
    mimeTypes=$(desktop_value "$prefix/$desktop" MimeType)
    [ "$mimeTypes" = "application/x-tensora;" ] || tree_fail "the menu entry opens '$mimeTypes'" || return 1
    report=$(xmllint --noout "$prefix/$mime" 2>&1) || tree_fail "the MIME type is not well-formed XML: $report" || return 1
    local mimeDatabase
    mimeDatabase=$(mktemp -d)
    mkdir -p "$mimeDatabase/packages"
    cp "$prefix/$mime" "$mimeDatabase/packages/"
    report=$(update-mime-database "$mimeDatabase" 2>&1) || tree_fail "update-mime-database: $report" || return 1
    grep -qx 'application/x-tensora:\*\.tensora' "$mimeDatabase/globs" ||
        tree_fail "*.tensora is not application/x-tensora: $(cat "$mimeDatabase/globs")" || return 1
    rm -rf "$mimeDatabase"

    report=$(xmllint --noout "$prefix/$icon" 2>&1) || tree_fail "the icon is not well-formed XML: $report" || return 1
    "$iconCheck" "$prefix/$icon" || tree_fail "the icon is not fit for a menu" || return 1
}
