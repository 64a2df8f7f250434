#!/usr/bin/env bash
# Builds the peer of the browser benchmark: Keen from Simon Tatham's Portable Puzzle
# Collection, compiled to WebAssembly with Debian's Emscripten, as the collection's own web
# pages have it. The source is Debian's sgt-puzzles source package of this machine's release
# (with Debian's patches), so that the peer is the same program as Debian's sgt-keen, which
# bench/peers.sh measures on the desktop.
#
# The build follows the collection's own: `emcmake cmake`, the target `keen`, and the page
# made by its generator html/jspage.pl (as its build does for its test pages, with an empty
# footer), which loads keen.js and keen.wasm from beside it. The result is a static site of
# those three files, in a cache outside the source tree, keyed by the source package's version:
#   ${RAZ_PEER_CACHE:-~/.cache/razuraviziv}/keen-web/VERSION/site/keen.html
# Once it is there, a run prints the folder and does nothing else.
#
# Installs what is missing for the build (Debian packages); the source comes through
# scripts/lib/debian-source, which adds a deb-src entry for the download where apt has none and
# removes it again.
#
# Prints the site's folder as its last line (everything else goes to standard error):
#   bench/web/keen.sh                        # then open keen.html in the folder, over HTTP
# (web/tools/serve.mjs sends our page's Content-Security-Policy, which blocks the page's inline
# <style> and style attributes: Keen then runs, but without its page's layout.)
#
#   RAZ_PEER_CACHE   where the caches live (default ~/.cache/razuraviziv)
set -euo pipefail
cd "$(dirname "$0")/../.."

# The version of the source is that of the sgt-puzzles package apt would install here (the
# source's version, should the package be a rebuild of it).
candidate=$(apt-cache show --no-all-versions sgt-puzzles 2>/dev/null || true)
version=$(sed -n 's/^Source: sgt-puzzles (\(.*\))$/\1/p' <<<"$candidate")
[ -n "$version" ] || version=$(sed -n 's/^Version: //p' <<<"$candidate")
if [ -z "$version" ]; then
  echo "keen.sh: apt knows no package sgt-puzzles; run apt-get update first" >&2
  exit 1
fi

cache=${RAZ_PEER_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/razuraviziv}
base=$cache/keen-web/${version//:/_}
site=$base/site
if [ -f "$site/keen.html" ]; then
  echo "$site"
  exit 0
fi

started=$SECONDS
# Emscripten with its Clang and Node.js, CMake and make for the build, dpkg-dev and xz-utils
# to unpack the source package, perl for the page's generator.
packages=(emscripten cmake make dpkg-dev xz-utils perl)
scripts/lib/install-packages "${packages[@]}"

echo "Building Keen $version for the browser into $base" >&2
mkdir -p "$base"

# The source, as Debian ships it, with Debian's patches applied.
src=$base/sgt-puzzles
if [ ! -f "$src/.unpacked" ]; then
  rm -rf "$base/download" "$src"
  dsc=$(scripts/lib/debian-source sgt-puzzles "$version" "$base/download")
  # apt has checked the files against the archive's signed lists; dpkg-source checks the
  # tarballs against the .dsc, and the .dsc's signature where debian-keyring is there.
  if dpkg-query -W -f='${Status}\n' debian-keyring 2>/dev/null | grep -q "install ok installed"; then
    dpkg-source --no-copy --require-valid-signature -x "$dsc" "$src" >&2
  else
    echo "(Without debian-keyring dpkg-source cannot check the maintainer's signature of the .dsc;" >&2
    echo "apt has checked it against the archive's signed lists.)" >&2
    dpkg-source --no-copy -x "$dsc" "$src" >&2
  fi
  touch "$src/.unpacked"
fi

# Debian's Emscripten runs its JavaScript optimizer on Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build=$base/build
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "== Configuring" >&2
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel >&2 || {
    rm -f "$build/CMakeCache.txt"
    exit 1
  }
fi
echo "== Building keen" >&2
cmake --build "$build" --target keen --parallel "$(nproc)" >&2

echo "== Making the page" >&2
rm -rf "$site.new"
mkdir -p "$site.new"
(cd "$site.new" && perl "$src/html/jspage.pl" /dev/null "$src/html/keen.html")
cp "$build/keen.js" "$build/keen.wasm" "$site.new/"
rm -rf "$site"
mv "$site.new" "$site"
echo "Keen $version for the browser is ready after $((SECONDS - started)) s; the folders" >&2
echo "$base/build and $base/sgt-puzzles can be removed." >&2
echo "$site"
