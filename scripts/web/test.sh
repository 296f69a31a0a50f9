#!/usr/bin/env bash
# The browser build's end-to-end check (run by ./test): builds it (libraries cached, game
# through ccache), then plays it in headless Chromium with scripts/web/check.mjs.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
plumazo_install chromium
command -v npm >/dev/null || plumazo_install npm

# The browser driver, installed once beside the cached libraries (not in the checkout).
cache="${PLUMAZO_WEB_CACHE:-$HOME/.cache/plumazo-web}"
driver="$cache/node"
version=1.64.1
if [ ! -f "$driver/node_modules/playwright-core/package.json" ] ||
  ! grep -q "\"version\": \"$version\"" "$driver/node_modules/playwright-core/package.json"; then
  mkdir -p "$driver"
  (cd "$driver" && npm install --no-audit --no-fund --silent --no-save "playwright-core@$version" >&2)
fi

scripts/web/build.sh >/dev/null
PLUMAZO_WEB_NODE_MODULES="$driver/node_modules" node scripts/web/check.mjs build-web
