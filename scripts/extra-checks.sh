#!/usr/bin/env bash
# Checks that ./test runs after the unit tests, given the sanitizer build dir as $1.
# Each check is one line below; add yours at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:?usage: scripts/extra-checks.sh BUILD_DIR}"

# Every reader of outside input gets a few seconds of fuzzing (skipped without clang).
scripts/fuzz.sh "$build_dir-fuzz" 5

# The committed artwork is what its scripts write (nothing in the tree is touched).
python3 scripts/art/make_all.py --check

# Every shipped sound loads, never clips and is loud enough to be heard.
"$build_dir/plumazo" sounds >/dev/null

# The shipped level catalogues hold nothing the level builders would trust wrongly.
SDL_VIDEODRIVER=dummy "$build_dir/plumazo" levels check

# Every recorded replay still wins its level with its recorded stars, and after a restart plays
# exactly as it does on a fresh start, event for event (docs/levels.md).
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build_dir/plumazo" levels replay --after-restart

# The menus' number texts are what their generator writes.
python3 scripts/data/contenedor_datos.py --check

# Each game's battle pass and missions are what their generator writes.
python3 scripts/data/pase_misiones.py --check

# Only the engine (src/platform/) talks to SDL; the game, content, tools and app go through it.
if grep -rlE '^\s*#\s*include\s*[<"]SDL' src | grep -v '^src/platform/'; then echo "SDL is included outside src/platform/ (the files above)" >&2; exit 1; fi

# Every event the code logs has its row in docs/event-log.md.
scripts/check-event-log.sh

# Random play over every control of every scene, both games, random levels, half after a won
# replay: no crash, sanitizer report, reported error or stuck state (docs/soak.md). Fixed seed.
PLUMAZO_SOAK_JOBS=2 PLUMAZO_SOAK_SEED=1 scripts/soak.sh 1.25 "$build_dir"

# The browser build plays level 1 from its replay in headless Chromium, keeps the stars over a
# reload, and fills a phone's screen (scripts/web/; the libraries are built once and cached).
# Skipped, loudly, only where emscripten or Chromium cannot be installed.
scripts/web/test.sh
