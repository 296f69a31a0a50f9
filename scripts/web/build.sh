#!/usr/bin/env bash
# Builds the game for the browser into build-web/: plumazo.js, plumazo.wasm, plumazo.data (the
# packed assets) and index.html. The libraries come from scripts/web/deps.sh (built once and
# cached); the game's own files go through ccache like the desktop builds, in unity batches
# (half the compile time; the desktop Release build is the one that catches a file
# leaning on another's includes). ./test plays this same build.
#   scripts/web/build.sh      # PLUMAZO_WEB_JOBS sets the parallel jobs (default: the cores we may use)
set -euo pipefail
cd "$(dirname "$0")/../.."
prefix=$(scripts/web/deps.sh)
jobs="${PLUMAZO_WEB_JOBS:-$(nproc)}"

export NODE_PATH=/usr/share/nodejs  # the optimiser's JavaScript passes need node-acorn
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/plumazo-ccache}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Configured again only when the libraries moved (a new cache entry), the build's settings
# changed, or nothing is configured yet. -O2: -O3 made a larger program, no faster here.
settings=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DPLUMAZO_UNITY=ON
  -DPLUMAZO_TESTS=OFF -DPLUMAZO_BENCH=OFF -DPLUMAZO_WEB_PREFIX="$prefix")
stamp="${settings[*]}"
if [ "$(cat build-web/.plumazo-settings 2>/dev/null)" != "$stamp" ] || [ ! -f build-web/build.ninja ]; then
  rm -f build-web/CMakeCache.txt  # it remembers where each library was found
  log=$(mktemp)
  emcmake cmake -S . -B build-web -G Ninja "${settings[@]}" >"$log" 2>&1 ||
    { tail -40 "$log" >&2; rm -f "$log"; exit 1; }
  rm -f "$log"
  echo "$stamp" >build-web/.plumazo-settings
fi
cmake --build build-web -j "$jobs" --target plumazo
