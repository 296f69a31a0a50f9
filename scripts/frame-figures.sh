#!/usr/bin/env bash
# Takes every figure of docs/performance.md's frame and start-up tables in one run, so they are
# measured side by side under the same load: the frame against bare physics, software drawing,
# allocations per frame of play drawn and not, the rebuild of a level, a window's sprites at
# start (worker time, texture memory), every replay still winning, and the first window frame.
# Benchmarks run pinned to one core (CORE), the window and the replays on four (CORES). Takes a Release build
# with benchmarks (cmake -DCMAKE_BUILD_TYPE=Release -DPLUMAZO_BENCH=ON); writes each tool's whole
# output to OUT and prints the lines that matter.
#   scripts/frame-figures.sh BUILD_DIR [OUT]        CORE=13 CORES=2-5 REPETITIONS=5
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:?usage: $0 BUILD_DIR [OUT]}" && pwd)"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
core="${CORE:-13}"
cores="${CORES:-2-5}"
repetitions="${REPETITIONS:-5}"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

bench() {  # NAME ARGS...: one benchmark program, pinned, its whole output kept
    local name="$1"
    shift
    (cd "$build/bench" && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy taskset -c "$core" "./$name" "$@") \
        >"$out/$name.txt" 2>&1
}

bench bench_FrameVsPhysics --benchmark_filter=BM_FrameVsPhysics --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true
echo "== frame / bare physics (median of $repetitions)"
grep '_median' "$out/bench_FrameVsPhysics.txt" | sed -E 's/ +/ /g'

bench bench_DrawnFrames
echo "== software drawing at 1280x720"
grep 'BM_DrawnFrames' "$out/bench_DrawnFrames.txt" | sed -E 's/ +/ /g'

bench bench_GameplayFrames
echo "== allocations per frame of play (drawn and not) and the replay audit"
grep -E 'BM_GameplayFrames|BM_ReplayFrames' "$out/bench_GameplayFrames.txt" | sed -E 's/ +/ /g'

bench bench_LevelRebuild --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true
echo "== a level rebuilt in place (median of $repetitions)"
grep '_median' "$out/bench_LevelRebuild.txt" | sed -E 's/ +/ /g'

bench bench_SpriteRaster --benchmark_filter='WindowSprites|RasteriseBackdrops'
echo "== a window's sprites at start: worker time and texture memory (0: every picture, 1: large ones on their draw)"
grep -E 'BM_WindowSprites|BM_RasteriseBackdrops' "$out/bench_SpriteRaster.txt" | sed -E 's/ +/ /g'

echo "== replays"
# On the window's cores too: as many replays side by side as they allow, and none on the others.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy taskset -c "$cores" "$build/plumazo" levels replay --all 2>&1 |
    tail -1 | tee "$out/replays.txt"

echo "== first window frame"
scripts/first-frame.sh "$build/plumazo" | tee "$out/first-frame.txt" | tail -1
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg); outputs in $out"
