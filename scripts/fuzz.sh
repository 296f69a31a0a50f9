#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer into BUILD_DIR and runs each
# for SECONDS (default 5) over a copy of its seeds (fuzz/corpus/DIR) in BUILD_DIR/corpus/DIR,
# which keeps what the fuzzer finds between runs. A crash leaves its input in BUILD_DIR/crashes
# and fails the script. Skips, with a message, when clang++ or its fuzzer runtime is missing.
# PLUMAZO_FUZZ_PARALLEL=1 runs every target at once (a core each) instead of one after another:
#   scripts/fuzz.sh build-fuzz 60
#   PLUMAZO_FUZZ_PARALLEL=1 taskset -c 2-14 scripts/fuzz.sh build-fuzz 600
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:?usage: scripts/fuzz.sh BUILD_DIR [SECONDS]}"
seconds="${2:-5}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, fuzz targets skipped" >&2
  exit 0
fi
mkdir -p "$build_dir"
build_dir="$(cd "$build_dir" && pwd)"
probe="$build_dir/probe"
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o "$probe" >/dev/null 2>&1; then
  echo "fuzz: clang++ has no libFuzzer runtime (libclang-rt-dev), fuzz targets skipped" >&2
  exit 0
fi
rm -f "$probe"

CXX=clang++ cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "${PLUMAZO_FUZZ_JOBS:-4}"

mkdir -p "$build_dir/crashes"
# One target: seeds copied in, run, stats printed; non-zero (with the log's tail) on a finding.
fuzz_one() {
  local name="$1" seeds="$2" corpus="$build_dir/corpus/$2"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$seeds" ]; then
    cp -n fuzz/corpus/"$seeds"/* "$corpus"/ 2>/dev/null || true
  else
    echo "fuzz: $name has no seeds in fuzz/corpus/$seeds" >&2
  fi
  echo "fuzz: $name for ${seconds}s"
  "$build_dir/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build_dir/crashes/$name-" "$corpus" 2>"$build_dir/$name.log" ||
    { tail -n 60 "$build_dir/$name.log" >&2; echo "fuzz: $name failed, see $build_dir/crashes/" >&2; return 1; }
  grep -E '^stat::number_of_executed_units' "$build_dir/$name.log" | sed "s/^/fuzz: $name /" || true
}

failed=0
pids=()
while read -r name seeds; do
  [ -n "$name" ] || continue
  if [ "${PLUMAZO_FUZZ_PARALLEL:-0}" = 1 ]; then
    fuzz_one "$name" "$seeds" &
    pids+=($!)
  else
    fuzz_one "$name" "$seeds" || exit 1
  fi
done <"$build_dir/fuzz-targets.txt"
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
