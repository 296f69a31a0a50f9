#!/usr/bin/env bash
# Builds the libraries the game links for the browser (WebAssembly) from Debian's source
# packages, once: the result is cached outside the checkout, in a folder named after the
# versions of the compiler and of each library, so a later build (or another checkout) reuses it.
# Prints the prefix (include/, lib/) on standard output; progress goes to standard error.
#   scripts/web/deps.sh            # cache under $PLUMAZO_WEB_CACHE or ~/.cache/plumazo-web
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh

# Source package -> the library it builds.
WEB_SOURCES=(libsdl2 libsdl2-image libsdl2-ttf freetype box2d)
# Header-only libraries are taken from the installed -dev packages.
WEB_HEADERS=(nlohmann-json3-dev libcli11-dev libspdlog-dev libfmt-dev)

cache="${PLUMAZO_WEB_CACHE:-$HOME/.cache/plumazo-web}"
jobs="${PLUMAZO_WEB_JOBS:-$(nproc)}"

say() { echo "web deps: $*" >&2; }

# `apt-get source` needs the deb-src lines that a fresh Debian lacks: add them beside the
# binary ones (the same mirrors and suites), once.
ensure_deb_src() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  say "adding deb-src entries to the apt sources"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee /etc/apt/sources.list.d/plumazo-deb-src.sources >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $sudo tee /etc/apt/sources.list.d/plumazo-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
}

# The version apt would fetch for a source package, e.g. 2.26.5+dfsg-1.
source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

plumazo_install emscripten node-acorn dpkg-dev cmake ninja-build ccache "${WEB_HEADERS[@]}"
ensure_deb_src

# Raise when the way the libraries are built changes, so the cache is rebuilt.
recipe=2
key="recipe-${recipe}_emcc-$(emcc -dumpversion)"
for s in "${WEB_SOURCES[@]}"; do
  v=$(source_version "$s")
  [ -n "$v" ] || { echo "web deps: no source package $s (is deb-src set up?)" >&2; exit 1; }
  key+="_${s}-${v}"
done
key=$(echo "$key" | tr -c 'A-Za-z0-9._+\n-' '_')
prefix="$cache/$(echo "$key" | sha1sum | cut -c1-16)"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

say "building into $prefix (first build only: a few minutes)"
work="$cache/src"
rm -rf "$prefix" "$work"
mkdir -p "$prefix/include" "$prefix/lib" "$work"
echo "$key" >"$prefix/versions.txt"

export NODE_PATH=/usr/share/nodejs
export EM_CACHE="${EM_CACHE:-/usr/share/emscripten/cache}"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2")

fetch() {  # fetch PACKAGE -> prints the unpacked source folder
  mkdir -p "$work/$1"
  (cd "$work/$1" && apt-get source -qq "$1" >/dev/null 2>&1) || { echo "web deps: apt-get source $1 failed" >&2; exit 1; }
  find "$work/$1" -maxdepth 1 -mindepth 1 -type d | head -1
}

build() {  # build SRC_DIR [cmake options...]
  local src="$1"
  shift
  emcmake cmake -S "$src" -B "$src/build-web" "${common[@]}" "$@" >"$src/configure.log" 2>&1 ||
    { tail -30 "$src/configure.log" >&2; exit 1; }
  cmake --build "$src/build-web" -j "$jobs" >"$src/build.log" 2>&1 || { tail -30 "$src/build.log" >&2; exit 1; }
  cmake --install "$src/build-web" >/dev/null
}

say "SDL2"
sdl=$(fetch libsdl2)
# SDL's configure asks the compiler some 300 questions, and each linked answer costs emcc a
# whole link: compiling them only takes 40 % off its time and builds the same library here.
# Compiled only, a question about a separate library always says yes: there is no libiconv
# for the browser (iconv is in its C library), so that answer is given. Anything else a header
# declares but no library has would fail the game's link, loudly.
build "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
  -DHAVE_LIBICONV=OFF

say "FreeType"
ft=$(fetch freetype)
build "$ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON

say "SDL2_image"
img=$(fetch libsdl2-image)
# PNG and SVG through the decoders built into the library: no libpng or zlib needed.
build "$img" -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_BMP=ON

say "SDL2_ttf"
ttf=$(fetch libsdl2-ttf)
build "$ttf" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

say "Box2D"
b2d=$(fetch box2d)
# The game supplies Box2D's allocation hooks (PhysicsAllocator.cpp). On the desktop the shared
# library's own give way by symbol lookup; a static library must mark its own as weak.
sed -i 's/^void\* b2Alloc_Default(/__attribute__((weak)) void* b2Alloc_Default(/; s/^void b2Free_Default(/__attribute__((weak)) void b2Free_Default(/' \
  "$b2d/src/common/b2_settings.cpp"
grep -q 'weak)) void b2Free_Default' "$b2d/src/common/b2_settings.cpp" || { echo "web deps: Box2D's hooks not found" >&2; exit 1; }
build "$b2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

say "header-only libraries"
for h in nlohmann CLI spdlog fmt; do cp -r "/usr/include/$h" "$prefix/include/"; done

rm -rf "$work"
touch "$prefix/.complete"
say "done"
echo "$prefix"
