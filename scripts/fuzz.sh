#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer into BUILD_DIR and runs each
# for SECONDS (default 5) over a copy of its seeds (fuzz/corpus/DIR) in BUILD_DIR/corpus/DIR,
# which keeps what the fuzzer finds between runs. A crash leaves its input in BUILD_DIR/crashes
# and fails the script. The fuzzers run as many at once as there are cores. Skips, with a
# message, when clang++ or its fuzzer runtime is missing.
#   scripts/fuzz.sh build-fuzz 60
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
# The fuzzers run side by side, one a core (each still gets SECONDS of a core to itself).
parallel="${PLUMAZO_FUZZ_PARALLEL:-$(nproc)}"
names=()
while read -r name seeds; do
  [ -n "$name" ] || continue
  corpus="$build_dir/corpus/$seeds"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$seeds" ]; then
    cp -n fuzz/corpus/"$seeds"/* "$corpus"/ 2>/dev/null || true
  else
    echo "fuzz: $name has no seeds in fuzz/corpus/$seeds" >&2
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  echo "fuzz: $name for ${seconds}s"
  rm -f "$build_dir/$name.status"
  ( status=0
    "$build_dir/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build_dir/crashes/$name-" "$corpus" 2>"$build_dir/$name.log" || status=$?
    echo "$status" >"$build_dir/$name.status" ) &
  names+=("$name")
done <"$build_dir/fuzz-targets.txt"
wait

failed=0
for name in "${names[@]}"; do
  if [ "$(cat "$build_dir/$name.status" 2>/dev/null)" != 0 ]; then
    tail -n 60 "$build_dir/$name.log" >&2
    echo "fuzz: $name failed, see $build_dir/crashes/" >&2
    failed=1
  fi
  grep -E '^stat::number_of_executed_units' "$build_dir/$name.log" | sed "s/^/fuzz: $name /" || true
done
exit "$failed"
