#!/usr/bin/env bash
# Times ./test the way a small CI machine runs it: a fresh clone of REF (default HEAD), CI=true,
# pinned to CORES (default 0,1), an empty compiler cache and no browser libraries built yet
# (scripts/web/deps.sh's cache), then a second ./test in a new
# fresh clone at the same path with the caches the first one filled ("warm": nothing changed,
# as on a CI machine that keeps the cache and checks out into the same folder; the build puts
# a few absolute paths into compile definitions, so another folder misses). Prints each run by
# phase (install, configure, build, ctest, each extra check) and the build by target from
# ninja's log, with the load average before and after, and keeps the logs in OUT.
#   scripts/ci-time.sh [REF] [OUT]        CORES=0,1 RUNS="cold warm" CLONE_DIR=OUT/p (a warm run alone
#                                         reuses the cache in OUT)
set -euo pipefail
cd "$(dirname "$0")/.."
ref="${1:-HEAD}"
out="${2:-$(mktemp -d)}"
cores="${CORES:-0,1}"
runs="${RUNS:-cold warm}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
repo="$PWD"
commit="$(git rev-parse "$ref")"
cache="$out/ccache"
web_cache="$out/web-cache"

run_once() {  # NAME: clone, run ./test traced, keep the trace and ninja's log
  local name="$1" dir="$out/$1" p="${CLONE_DIR:-$out/p}"
  rm -rf "$dir" "$p" && mkdir -p "$dir"
  [ "$name" = cold ] && rm -rf "$cache" "$web_cache"
  mkdir -p "$cache" "$web_cache"
  git clone -q "$repo" "$p" && git -C "$p" checkout -q "$commit"
  cat /proc/loadavg >"$dir/load-before"
  local start end status=0 timer=()
  [ -x /usr/bin/time ] && timer=(/usr/bin/time -f "%U %S" -o "$dir/cpu")
  start=$EPOCHREALTIME
  # Every bash script ./test starts inherits the trace, stamped with the time, to fd 9.
  # (bash takes no PS4 from the environment when run as root, so BASH_ENV sets it.)
  cat >"$dir/trace-env.sh" <<'TRACE'
PS4='+ ${EPOCHREALTIME} ${BASH_SOURCE[0]##*/}:${LINENO} '
BASH_XTRACEFD=9
set -x
TRACE
  # The CPU seconds of the whole run, beside its wall time: on a shared machine the wall time
  # also counts the waits for a core that another process took.
  ( cd "$p" && exec 9>"$dir/trace" && \
    env CI=true CCACHE_DIR="$cache" PLUMAZO_WEB_CACHE="$web_cache" BASH_ENV="$dir/trace-env.sh" \
      "${timer[@]}" taskset -c "$cores" ./test ) >"$dir/log" 2>&1 || status=$?
  end=$EPOCHREALTIME
  cat /proc/loadavg >"$dir/load-after"
  echo "$start $end $status" >"$dir/times"
  cp "$p/build-test/.ninja_log" "$dir/ninja_log" 2>/dev/null || true
  cp "$p/build-test-fuzz/.ninja_log" "$dir/ninja_log-fuzz" 2>/dev/null || true
  cp "$p/build-web/.ninja_log" "$dir/ninja_log-web" 2>/dev/null || true
  CCACHE_DIR="$cache" ccache -s >"$dir/ccache-stats" 2>&1 || true
  rm -rf "$p"
  return "$status"
}

for r in $runs; do
  echo "ci-time: $r ./test of $commit on cores $cores (logs in $out/$r)" >&2
  run_once "$r" || echo "ci-time: $r ./test FAILED, see $out/$r/log" >&2
done
python3 scripts/ci-time-report.py "$out" $runs
