#!/usr/bin/env bash
# The browser build's end-to-end check (run by every ./test): builds it (libraries cached,
# game through ccache), then plays it in headless Chromium with scripts/web/check.mjs.
# Where emscripten, Chromium or the browser driver cannot be installed (no package, no
# network), it says so loudly and passes: the rest of ./test still means something there.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh

skip() {
  {
    echo
    echo "################################################################################"
    echo "#  THE BROWSER BUILD WAS NOT CHECKED: $*"
    echo "#  ./test passes without it; the phone build may be broken."
    echo "################################################################################"
    echo
  } >&2
  exit 0
}

for tool in emscripten node-acorn chromium; do
  (plumazo_install "$tool") >/dev/null 2>&1 || skip "the Debian package $tool cannot be installed"
done
command -v npm >/dev/null || (plumazo_install npm) >/dev/null 2>&1 || skip "npm cannot be installed"
command -v emcc >/dev/null || skip "emcc is not on PATH after installing emscripten"

# The browser driver, installed once beside the cached libraries (not in the checkout).
cache="${PLUMAZO_WEB_CACHE:-$HOME/.cache/plumazo-web}"
driver="$cache/node"
version=1.64.1
if [ ! -f "$driver/node_modules/playwright-core/package.json" ] ||
  ! grep -q "\"version\": \"$version\"" "$driver/node_modules/playwright-core/package.json"; then
  mkdir -p "$driver"
  (cd "$driver" && npm install --no-audit --no-fund --silent --no-save "playwright-core@$version" >&2) ||
    skip "npm cannot install the browser driver playwright-core@$version"
fi

echo "web: building the browser version into build-web/" >&2
log=$(mktemp)
scripts/web/build.sh >"$log" 2>&1 || { tail -40 "$log" >&2; rm -f "$log"; exit 1; }
rm -f "$log"
PLUMAZO_WEB_NODE_MODULES="$driver/node_modules" node scripts/web/check.mjs build-web
