#!/usr/bin/env bash
# The Debian package, made by CPack from a Release build of its own.
#   deb_test.sh build    SOURCE_DIR PACKAGE_BUILD_DIR   configure, build, cpack -G DEB
#   deb_test.sh contents PACKAGE_BUILD_DIR APP_ID VERSION SOURCE_DIR ICON_CHECK
#   deb_test.sh lintian  PACKAGE_BUILD_DIR
set -euo pipefail
mode=$1

deb_in() {
    local debs=("$1"/razuraviziv_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "FAIL: not exactly one .deb in $1" >&2
        exit 1
    fi
    echo "${debs[0]}"
}

case $mode in
build)
    source_dir=$2
    build=$3
    # A build without sanitizers, or dpkg-shlibdeps would make the package depend on libasan.
    cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRAZ_SANITIZE=OFF -DRAZ_BUILD_TESTS=OFF \
        -DRAZ_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build" -j2 >/dev/null
    rm -f "$build"/razuraviziv_*.deb
    (cd "$build" && cpack -G DEB >/dev/null)
    deb_in "$build"
    ;;
contents)
    deb=$(deb_in "$2")
    version=$4
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    failures=0
    dpkg-deb -x "$deb" "$root"
    [ "$(dpkg-deb -f "$deb" Package)" = razuraviziv ] || { echo "FAIL: package name"; failures=1; }
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "FAIL: version $(dpkg-deb -f "$deb" Version)"; failures=1; }
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "FAIL: section"; failures=1; }
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for package in qt6-qpa-plugins libqt6widgets6 fonts-dejavu-core; do
        grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "FAIL: Depends lacks $package"; failures=1; }
    done
    ! grep -q libasan <<<"$depends" || { echo "FAIL: Depends names libasan"; failures=1; }
    # The program draws recorded paintings of its pictures and needs no Qt SVG.
    ! grep -q libqt6svg <<<"$depends" || { echo "FAIL: Depends names Qt SVG"; failures=1; }
    # Everything lies under /usr and is the tree that cmake --install makes.
    [ "$(ls "$root")" = usr ] || { echo "FAIL: the package holds more than /usr: $(ls "$root")"; failures=1; }
    "$(dirname "$0")/installed_tree_check.sh" "$root/usr" "${@:3}" deb || failures=1
    exit $failures
    ;;
lintian)
    deb=$(deb_in "$2")
    lintian --fail-on error --display-info "$deb"
    echo "lintian: no errors"
    ;;
*)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
