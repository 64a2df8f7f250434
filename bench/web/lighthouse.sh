#!/usr/bin/env bash
# Lighthouse on the built site (scripts/build-web first), with Debian's Chromium, the mobile
# and the desktop preset: the four categories' scores and the measures behind performance.
# Lighthouse comes from npm at the version of bench/web/package-lock.json, into
# bench/web/node_modules, only when asked:
#   bench/web/lighthouse.sh [--install] [--runs N]   (N runs of each preset, the median; 3)
# Run it on a quiet machine: Lighthouse's simulated throttling multiplies what the machine
# does besides.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --install ]; then
  shift
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
[ -x node_modules/.bin/lighthouse ] || { echo "lighthouse.sh: run it once with --install" >&2; exit 2; }
[ -f ../../build/web/index.html ] || { echo "lighthouse.sh: build the site first (scripts/build-web)" >&2; exit 2; }
exec node lighthouse.mjs "$@"
