#!/usr/bin/env bash
# The browser version beside its peers, in one run of bench/web/bench.mjs: an empty page, an
# Emscripten page that writes one line of text (one_line.c, built here with the same
# Emscripten), Keen from Simon Tatham's collection built with that Emscripten (keen.sh), and
# ours (scripts/build-web first). It installs nothing and downloads nothing unless asked:
#   bench/web/peers.sh [--build-peer] [bench.mjs's options, e.g. --runs 21]
# --build-peer builds Keen first where its cache lacks it (keen.sh: Debian's sgt-puzzles
# source, a deb-src entry for the download that is removed again afterwards).
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "${1:-}" = --build-peer ]; then
  shift
  bench/web/keen.sh >/dev/null
fi
cache=${RAZ_PEER_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/razuraviziv}
keen=$(ls -d "$cache"/keen-web/*/site 2>/dev/null | tail -n 1 || true)
if [ -z "$keen" ] || [ ! -f "$keen/keen.html" ]; then
  echo "peers.sh: Keen for the browser is not built; run bench/web/peers.sh --build-peer" >&2
  exit 2
fi
[ -f build/web/index.html ] || { echo "peers.sh: build the site first (scripts/build-web)" >&2; exit 2; }
command -v emcc >/dev/null || { echo "peers.sh: needs Emscripten (scripts/install-web-deps)" >&2; exit 2; }

# The one-line page, built anew when its source changed.
one_line=$cache/one-line
if [ ! -f "$one_line/one_line.js" ] || [ bench/web/one_line.c -nt "$one_line/one_line.js" ]; then
  mkdir -p "$one_line"
  NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} emcc -Os bench/web/one_line.c -o "$one_line/one_line.js" >&2
fi
cp bench/web/one_line.html "$one_line/"

exec node bench/web/bench.mjs --keen "$keen" --one-line "$one_line" "$@"
