// What handing out a pooled object costs in play: a burst from the rotating pool (move,
// switch off and on, advance), and the heap allocations it makes (none: play only moves and
// toggles what the scene start created).

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "level/PoolGameObjectsGenericSO.h"
#include "level/PoolParticulasSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// The engine is declared first because both references bind, during member initialisation, to
// assets created inside it. The constructor then needs a scene and a template before it can start
// the pools.
struct Escena {
    engine::Engine engine;
    PoolParticulasSo& bursts = engine.GetAssets().Create<PoolParticulasSo>("bursts");
    PoolGameObjectsGenericSO& bombas = engine.GetAssets().Create<PoolGameObjectsGenericSO>("bombas");

    Escena() {
        engine.GetScenes().Register(0, "bench", [](engine::Scene&) {});
        (void)engine.GetScenes().LoadAsync(0);
        // The load is only requested above; a frame has to run before the pools create their
        // instances in the scene.
        engine.Frame(0.016f);
        // Held by reference because both pools keep its address after this constructor has
        // returned.
        const auto& burst = engine.GetTemplates().Register("burst", [](engine::Scene& s, engine::Transform* parent) {
            engine::GameObject* o = s.CreateObject("burst", parent);
            o->AddComponent<engine::ParticleSystem>();
            return o;
        });
        bursts._prefap = &burst;
        bursts._cantidadInstancias = 16;
        bursts.IStart();
        bombas._prefap = &burst;
        bombas._cantidadInstancias = 16;
        bombas.IStart();
    }
};

void BM_Particula(benchmark::State& state) {
    Escena escena;
    float x = 0;
    // Read once Escena is built, so what the pools allocate at their start stays out of the
    // figure.
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        escena.bursts.Particula({x, 1.0f});
        x += 0.01f;
    }
    // The right side of an assignment is evaluated first (since C++17), so the count is read
    // before the counter's name and entry can allocate.
    state.counters["allocs_per_burst"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Particula);

void BM_GameObjectTurn(benchmark::State& state) {
    Escena escena;
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        engine::GameObject* o = escena.bombas.GetGameObject();
        o->transform().SetLocalPosition({1, 2, 0});
        o->SetActive(true);
        // The component is asked for without naming the object, so this has to come before
        // EnqueueIndex moves the pool on to its next turn.
        benchmark::DoNotOptimize(escena.bombas.GetGameObjectComponent<engine::ParticleSystem>());
        escena.bombas.EnqueueIndex();
    }
    state.counters["allocs_per_turn"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GameObjectTurn);

}  // namespace
