#!/usr/bin/env bash
# Times the game's start in a window as a player's launch sees it: from just before the process
# is started to the return of its first SDL_RenderPresent, under a virtual X server (Xvfb), each
# binary started RUNS times, alternating when there are several, each run with a fresh data
# folder. A preloaded wrapper of SDL_RenderPresent takes the time and ends the process there, so
# any build of the game (an older one too) is timed the same way. A bare SDL program that opens
# the same window, creates the same accelerated renderer and presents once is timed alongside
# ("bare-sdl"): the part of the time that is the platform's and not the game's. Prints every run
# and the median and range of each.
#   scripts/first-frame.sh BINARY [BINARY ...]      RUNS=9 CORES=2-5 SIZE=1280x720 DISPLAY_NUMBER=77
set -euo pipefail
runs="${RUNS:-9}"
cores="${CORES:-2-5}"
size="${SIZE:-1280x720}"
display=":${DISPLAY_NUMBER:-77}"
[ $# -ge 1 ] || { echo "usage: $0 BINARY [BINARY ...]" >&2; exit 2; }
work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/present.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

// The first present: print the wall clock in nanoseconds and end the process at once.
void SDL_RenderPresent(void* renderer) {
    void (*real)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    fprintf(stderr, "first-present %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fflush(stderr);
    _exit(0);
}
EOF
cc -O2 -shared -fPIC -o "$work/present.so" "$work/present.c" -ldl

cat >"$work/bare.c" <<'EOF'
#include <SDL.h>

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    if (argc > 1) SDL_sscanf(argv[1], "%dx%d", &width, &height);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 32, 32, 32, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return 0;
}
EOF
# shellcheck disable=SC2046
cc -O2 -o "$work/bare-sdl" "$work/bare.c" $(sdl2-config --cflags --libs)

Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

name() { [ "$1" = "$work/bare-sdl" ] && echo bare-sdl || echo "$1"; }
declare -A times
for run in $(seq "$runs"); do
    for binary in "$work/bare-sdl" "$@"; do
        data="$work/data-$run"
        rm -rf "$data" && mkdir -p "$data"
        arguments=(--window "$size" --data-dir "$data" --log-level off)
        [ "$binary" = "$work/bare-sdl" ] && arguments=("$size")
        start=$(date +%s%N)
        line=$(DISPLAY="$display" SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/present.so" \
            taskset -c "$cores" "$binary" "${arguments[@]}" 2>&1 >/dev/null |
            grep '^first-present' || true)
        [ -n "$line" ] || { echo "$binary: no frame was presented" >&2; exit 1; }
        ms=$(( (${line#first-present } - start) / 1000000 ))
        times[$binary]="${times[$binary]:-} $ms"
        echo "run $run: $(name "$binary") $ms ms"
    done
done
for binary in "$work/bare-sdl" "$@"; do
    # shellcheck disable=SC2086
    sorted=$(printf '%s\n' ${times[$binary]} | sort -n)
    count=$(echo "$sorted" | wc -l)
    median=$(echo "$sorted" | sed -n "$(( (count + 1) / 2 ))p")
    echo "$(name "$binary"): median $median ms ($(echo "$sorted" | head -1)-$(echo "$sorted" | tail -1)), $count runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
done
