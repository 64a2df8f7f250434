#!/usr/bin/env bash
# cmake --install of the build into a temporary prefix gives the complete tree.
#   install_test.sh BUILD_DIR APP_ID VERSION SOURCE_DIR ICON_CHECK
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/installed_tree_check.sh" "$prefix" "${@:2}"
