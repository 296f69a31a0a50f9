#!/usr/bin/env bash
# Random play for MINUTES of wall time (fractions allowed): one run after another of the headless
# game under random input (the script step "random", docs/soak.md), each in a fresh data folder,
# in either game on a random level, half of them after playing that level's recorded winning
# replay. Fails on the first run that crashes, prints a sanitizer report, reports an error or
# gets stuck, keeping everything needed to repeat it; else prints the totals.
#   scripts/soak.sh 30                        # half an hour on the sanitizer build (build-test)
#   PLUMAZO_SOAK_JOBS=2 scripts/soak.sh 1.25 build-test
# PLUMAZO_SOAK_SEED fixes the first run's seed (default: from the clock); run i uses seed + i.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:?usage: scripts/soak.sh MINUTES [BUILD_DIR]}"
build_dir="${2:-build-test}"
game="$build_dir/plumazo"
[ -x "$game" ] || { echo "soak: no game at $game (build it first)" >&2; exit 2; }
if ! awk -v m="$minutes" 'BEGIN { exit !(m > 0 && m <= 10000) }'; then
  echo "soak: MINUTES must be a number above 0 (got '$minutes')" >&2
  exit 2
fi
jobs="${PLUMAZO_SOAK_JOBS:-1}"
seed0="${PLUMAZO_SOAK_SEED:-$(date +%s)}"
out="$(mktemp -d "${TMPDIR:-/tmp}/plumazo-soak.XXXXXX")"
end=$(($(date +%s) + $(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')))
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# One run: its seed picks the game, the level, the replay and the length of the random play.
run_one() {
  local seed="$1" dir="$out/run-$1"
  mkdir -p "$dir/data"
  local variant=$((seed % 2)) levels
  levels=$(find "assets/replays/juego$((variant + 1))" -name 'level_*.jsonl' | wc -l)
  local level=$(((seed / 2) % levels)) replay_seed="$seed" seconds=$((60 + (seed * 7919) % 180))
  local replay
  replay=$(printf 'assets/replays/juego%d/level_%03d.jsonl' $((variant + 1)) "$level")
  : >"$dir/script.jsonl"
  if [ $(((seed / 3) % 2)) = 1 ] && [ -f "$replay" ]; then
    # The replay wins with the seed it was recorded with; the random play keeps the run's own.
    replay_seed=$(sed -n '1s/.*"seed":\([0-9]*\).*/\1/p' "$replay")
    grep -v '^#' "$replay" >>"$dir/script.jsonl"
  fi
  echo "{\"random\": $seconds, \"seed\": $seed}" >>"$dir/script.jsonl"
  local command="$game --headless --scene Juego --variant $variant --level $level --seed $replay_seed"
  command+=" --script $dir/script.jsonl --data-dir $dir/data --events $dir/events.jsonl"
  echo "$command" >"$dir/command"
  local code=0
  $command >"$dir/stdout" 2>"$dir/stderr" || code=$?
  if [ "$code" != 0 ] || grep -qE 'AddressSanitizer|LeakSanitizer|runtime error|ERROR' "$dir/stderr"; then
    echo "soak: run $seed failed (exit $code): $(grep -m1 -E 'ERROR|runtime error|random:|plumazo:' "$dir/stderr" || true)" >&2
    echo "soak: its files are in $dir; to repeat it: $(cat "$dir/command")" >&2
    return 1
  fi
  # runs, cycles (restart, next, leave, pause), launches, game seconds
  awk '/"event":"(restart|next_level|leave|pause)"/ { c++ } /"event":"launch"/ { l++ }
       /"event":"quit"/ { match($0, /"rt":[0-9.]+/); s = substr($0, RSTART + 5, RLENGTH - 5) }
       END { printf "1 %d %d %.1f\n", c, l, s }' "$dir/events.jsonl" >"$dir/figures"
  cat "$dir/figures" >>"$out/totals.$2"
  rm -rf "$dir"
}

stream() {
  local k="$1" i=0
  : >"$out/totals.$k"
  while [ "$(date +%s)" -lt "$end" ]; do
    run_one $((seed0 + i * jobs + k)) "$k" || return 1
    i=$((i + 1))
  done
}

failed=0
pids=()
for k in $(seq 0 $((jobs - 1))); do
  stream "$k" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$out"/totals.* 2>/dev/null | awk -v seed="$seed0" '{ r += $1; c += $2; l += $3; s += $4 }
  END { printf "soak: %d run(s) from seed %s, %d cycle(s) (restart, next, leave, pause), %d launch(es), %.0f game-second(s)\n", r, seed, c, l, s }'
if [ "$failed" = 0 ]; then rm -rf "$out"; fi
exit "$failed"
