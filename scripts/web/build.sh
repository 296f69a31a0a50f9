#!/usr/bin/env bash
# Builds the game for the browser into build-web/: plumazo.js, plumazo.wasm, plumazo.data (the
# packed assets) and index.html. The libraries come from scripts/web/deps.sh (built once and
# cached); the game's own files go through ccache like the desktop builds.
#   scripts/web/build.sh          # PLUMAZO_WEB_JOBS sets the parallel jobs (default 4)
set -euo pipefail
cd "$(dirname "$0")/../.."
prefix=$(scripts/web/deps.sh)
jobs="${PLUMAZO_WEB_JOBS:-4}"

export NODE_PATH=/usr/share/nodejs  # the optimiser's JavaScript passes need node-acorn
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/plumazo-ccache}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Configured again only when the libraries moved (a new cache entry) or nothing is configured.
if ! grep -qs "^PLUMAZO_WEB_PREFIX:PATH=$prefix\$" build-web/CMakeCache.txt; then
  rm -f build-web/CMakeCache.txt  # it remembers where each library was found
  log=$(mktemp)
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLUMAZO_TESTS=OFF -DPLUMAZO_BENCH=OFF \
    -DPLUMAZO_WEB_PREFIX="$prefix" >"$log" 2>&1 || { tail -40 "$log" >&2; rm -f "$log"; exit 1; }
  rm -f "$log"
fi
cmake --build build-web -j "$jobs" --target plumazo
