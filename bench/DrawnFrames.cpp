// Frames of play drawn by the software renderer at 1280 × 720, as a headless run or a phone
// without a graphics driver draws them: the recorded winning replays of the heaviest level of
// each game, played as `levels replay` plays them but drawn every frame. The frames alternate
// between the two drawing paths, in the same run: upright sprites copied as rectangles (the
// game's path) and everything as triangles (the earlier path). The figures per path are the mean
// frame, its 99th percentile and the frames per second the mean allows, with the heap
// allocations the drawing makes per frame.
//
//   cd build-rel/bench && SDL_AUDIODRIVER=dummy taskset -c 5 ./bench_DrawnFrames
//
// PLUMAZO_BENCH_SHOTS=FOLDER saves one frame of each path, a second into each launch's flight.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "HeadlessReplay.h"
#include "platform/core/Engine.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"

namespace {

bool trazandoDibujo = false;

// PLUMAZO_BENCH_WHERE=1 prints the call stack of every allocation made in a drawn frame of play
// (resolve the addresses with addr2line -f -C -e bench_DrawnFrames).
void TrazarDibujo() {
    if (!trazandoDibujo) return;
    void* marcos[32];
    static const char kCorte[] = "---- allocation\n";
    (void)!write(2, kCorte, sizeof(kCorte) - 1);
    backtrace_symbols_fd(marcos, backtrace(marcos, 32), 2);
}

// SDL's own heap calls, counted through its memory hooks (the operator new counter does not see
// them): the software renderer's allocations show here.
std::atomic<long long> sdlAllocations{0};
SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;
void* ContarMalloc(size_t n) {
    sdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return sdlMalloc(n);
}
void* ContarCalloc(size_t n, size_t size) {
    sdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return sdlCalloc(n, size);
}
void* ContarRealloc(void* p, size_t n) {
    sdlAllocations.fetch_add(1, std::memory_order_relaxed);
    return sdlRealloc(p, n);
}
void ContarSdl() {
    if (sdlMalloc) return;
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(ContarMalloc, ContarCalloc, ContarRealloc, sdlFree);
}

// The thread's own processor time: the software renderer draws on the frame thread, and a frame
// another process interrupts on this shared machine is not charged for the wait.
double CpuDibujo() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

constexpr float kDrawnFrame = 1.0f / 60.0f;

// The heaviest level of each game, the second game's first as before.
constexpr std::array kNivelesDibujados{bench::kHeaviestReplays[3], bench::kHeaviestReplays[0]};

// Per path: the frames' times and allocations.
struct Camino {
    std::vector<double> segundos;
    long long allocations = 0, sdl = 0;
    long long llamadas = 0, copias = 0;  // draw calls of triangles, quads copied
};

// The first service: draws this frame, by the path whose turn it is, and notes when it began.
class TurnoDeDibujo : public engine::Service {
public:
    explicit TurnoDeDibujo(engine::Engine& engine) : engine_(engine) {}
    void OnFrameStart(const engine::Time& time) override {
        copias = time.frameCount % 2 == 0;
        if (auto* render = engine_.GetService<engine::RenderSystem>()) {
            render->SetCopies(copias);
            render->SetDrawing(true);
            // As a window does: pictures are ready before the frame that first shows them.
            render->Sprites().RasterisePending();
        }
        inicio = CpuDibujo();
    }
    // Before the render service draws: the allocations of the drawing are counted from here.
    void OnRender(const engine::Time&) override {
        allocations = bench::allocations.load();
        sdl = sdlAllocations.load();
        trazandoDibujo = jugando && std::getenv("PLUMAZO_BENCH_WHERE") != nullptr;
    }
    engine::Engine& engine_;
    bool copias = true;
    bool jugando = false;  // the level plays: the frames that count
    double inicio = 0;
    long long allocations = 0, sdl = 0;
};

// The last service: books the frame to its path, once the level plays (physics stepping).
class CuentaDeDibujo : public engine::Service {
public:
    CuentaDeDibujo(TurnoDeDibujo& turno, engine::PhysicsWorld& physics, engine::Window& screen)
        : turno_(turno), physics_(physics), screen_(screen) {
        for (Camino* c : {&copias, &triangulos}) c->segundos.reserve(1 << 13);
    }
    // After the drawing, before the frame's end: what the drawing allocated (the game's events,
    // which the runner listens to, may allocate in their frames; the drawing may not).
    void OnRender(const engine::Time&) override {
        trazandoDibujo = false;
        dibujo_ = bench::allocations.load() - turno_.allocations;
        dibujoSdl_ = sdlAllocations.load() - turno_.sdl;
    }
    void OnFrameEnd(const engine::Time&) override {
        const double s = CpuDibujo() - turno_.inicio;
        const long long a = dibujo_;
        const bool jugando = physics_.StepCount() != pasos_;
        pasos_ = physics_.StepCount();
        turno_.jugando = jugando;
        if (!jugando) return;
        Camino& c = turno_.copias ? copias : triangulos;
        c.segundos.push_back(s);
        c.allocations += a;
        c.sdl += dibujoSdl_;
        if (auto* render = turno_.engine_.GetService<engine::RenderSystem>()) {
            c.llamadas += render->LastDrawCalls();
            c.copias += render->LastCopies();
        }
        if (++jugados_ % 300 == 60) Retratar();
    }
    Camino copias, triangulos;

private:
    void Retratar() {
        const char* carpeta = std::getenv("PLUMAZO_BENCH_SHOTS");
        if (!carpeta) return;
        const std::string nombre = std::to_string(jugados_) + (turno_.copias ? "_copies.png" : "_triangles.png");
        (void)screen_.SaveScreenshot(std::filesystem::path(carpeta) / nombre);
    }
    TurnoDeDibujo& turno_;
    engine::PhysicsWorld& physics_;
    engine::Window& screen_;
    int pasos_ = 0;
    int jugados_ = 0;
    long long dibujo_ = 0, dibujoSdl_ = 0;
};

std::string DibujarReplay(const std::string& replay, Camino& copias, Camino& triangulos) {
    TurnoDeDibujo* turno = nullptr;
    CuentaDeDibujo* cuenta = nullptr;
    return bench::PlayReplay(
        replay, kDrawnFrame, [&](engine::Engine& engine) { turno = &engine.AddService<TurnoDeDibujo>(engine); },
        [&](engine::Engine& engine, engine::Window& screen) {
            cuenta = &engine.AddService<CuentaDeDibujo>(*turno, *engine.GetService<engine::PhysicsWorld>(), screen);
        },
        [&] {
            copias = std::move(cuenta->copias);
            triangulos = std::move(cuenta->triangulos);
        });
}

void Informar(benchmark::State& state, const char* camino, Camino& c) {
    if (c.segundos.empty()) return;
    std::sort(c.segundos.begin(), c.segundos.end());
    double suma = 0;
    for (double s : c.segundos) suma += s;
    const double media = suma / static_cast<double>(c.segundos.size());
    const double p99 = c.segundos[std::min(c.segundos.size() - 1, c.segundos.size() * 99 / 100)];
    const std::string k(camino);
    state.counters[k + "_ms"] = 1e3 * media;
    state.counters[k + "_p99_ms"] = 1e3 * p99;
    state.counters[k + "_fps"] = 1.0 / media;
    const auto n = static_cast<double>(c.segundos.size());
    state.counters[k + "_allocs"] = static_cast<double>(c.allocations) / n;
    state.counters[k + "_sdl_allocs"] = static_cast<double>(c.sdl) / n;
    state.counters[k + "_calls"] = static_cast<double>(c.llamadas) / n;
    state.counters[k + "_copied"] = static_cast<double>(c.copias) / n;
}

void BM_DrawnFrames(benchmark::State& state) {
    bench::onAllocation = TrazarDibujo;
    ContarSdl();
    const std::string replay = kNivelesDibujados[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(replay);
    for (auto _ : state) {
        Camino copias, triangulos;
        if (std::string error = DibujarReplay(replay, copias, triangulos); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        Informar(state, "copies", copias);
        Informar(state, "triangles", triangulos);
    }
}
BENCHMARK(BM_DrawnFrames)
    ->DenseRange(0, static_cast<int>(kNivelesDibujados.size()) - 1, 1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
