#!/usr/bin/env bash
# Checks an installed tree of the program, from cmake --install or unpacked from the .deb:
# exactly the expected files; a valid desktop entry, AppStream metadata and manual page under
# the application id; the SVG icon and the PNG icons rendered at their sizes.
#   installed_tree_check.sh PREFIX APP_ID VERSION SOURCE_DIR ICON_CHECK [deb]
# With deb, the tree of the Debian package, which also holds the package's lintian override.
set -uo pipefail
prefix=$1
id=$2
version=$3
source_dir=$4
icon_check=$5
kind=${6:-install}
sizes=(16 24 32 48 64 128 256)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(
    bin/razuraviziv
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man6/razuraviziv.6.gz
    share/doc/razuraviziv/copyright
    share/doc/razuraviziv/changelog.gz
)
[ "$kind" = deb ] && expected+=(share/lintian/overrides/razuraviziv)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
    fail "the installed files differ from the expected ones (< expected, > installed)"

[ -x "$prefix/bin/razuraviziv" ] || fail "bin/razuraviziv is not executable"

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for line in "Name=Razuraviziv" "Icon=$id" "Exec=razuraviziv" "Terminal=false" "Categories=Game;LogicGame;" \
    "StartupWMClass=Razuraviziv"; do
    grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
for text in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" "<binary>razuraviziv</binary>" \
    "<release version=\"$version\""; do
    grep -qF "$text" "$metainfo" || fail "the metainfo lacks $text"
done

cmp -s "$source_dir/assets/icon/MAINICON.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ||
    fail "the scalable icon is not assets/icon/MAINICON.svg"
for size in "${sizes[@]}"; do
    "$icon_check" "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" "$size" || fail "icon of $size px"
done

page="$prefix/share/man/man6/razuraviziv.6.gz"
zcat "$page" | grep -q '^\.TH RAZURAVIZIV 6 .*"Razuraviziv '"$version"'"' || fail "the manual page's title line"
! zcat "$page" | grep -nE '@\{|@[A-Z_]+@' || fail "the manual page keeps the placeholders above"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"

[ "$failures" -eq 0 ] && echo "installed tree in $prefix: all checks passed"
exit $((failures > 0))
