// What rebuilding a level in place costs, for a level of 60 blocks, 12 enemies and 4 outlines,
// and how many heap allocations it makes once the pools have grown to the level: every pool
// switches its objects off and places a layout again, the same level's on a restart, the other
// level's (66 blocks, 9 enemies, placed elsewhere) on going to the next level.
//
// Between two rebuilds the world steps, untimed, as play steps it: without that, Box2D's
// buffer of moved bodies only grows from rebuild to rebuild and its growth was nearly all the
// figure (1.9 ms against 83 µs).

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "content/LevelTemplates.h"
#include "level/BloquesSo.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/PoolBloquesSO.h"
#include "level/PoolEdgeColliders2DSO.h"
#include "level/PoolEnemigosSO.h"
#include "level/TiposDeEnemigosSo.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenService.h"

namespace {

struct Nivel {
    engine::Engine engine;
    LevelManagerSO catalogo;
    NivelesSo nivel;
    NivelesSo siguiente;
    BloquesSo madera;
    TiposDeEnemigosSo verde;
    PoolBloquesSO& bloques = engine.GetAssets().Create<PoolBloquesSO>("bloques");
    PoolEnemigosSO& enemigos = engine.GetAssets().Create<PoolEnemigosSO>("enemigos");
    PoolEdgeColliders2DSO& bordes = engine.GetAssets().Create<PoolEdgeColliders2DSO>("bordes");

    Nivel() {
        engine.AddService<engine::PhysicsWorld>(engine);
        engine.AddService<engine::TweenService>(engine.GetTime());
        content::RegisterLevelTemplates(engine);
        engine.GetScenes().Register(0, "bench", [](engine::Scene&) {});
        (void)engine.GetScenes().LoadAsync(0);
        engine.Frame(0.016f);
        madera.boxColider = true;
        madera.boxColiderSize = {1, 0.4f};
        verde.spriteEnemigos = {nullptr, nullptr};
        verde.circleCollider2D = true;
        verde.sizeCircleCollider = 0.4f;
        for (int i = 0; i < 60; ++i)
            nivel.posicionesBloques.push_back({{(i % 10) * 1.2f, (i / 10) * 0.5f, 0}, 0, i % 7 == 0, 0, i % 5 == 0,
                                               i % 3 == 0 ? (i + 1) % 60 : -1});
        for (int i = 0; i < 12; ++i) nivel.posicionesEnemigos.push_back({{i * 1.0f, 4, 0}, {1, 1, 1}, 0});
        for (int i = 0; i < 4; ++i) nivel.edgeCollider2DPoints.push_back({{{-20, -4.0f - i}, {0, -3.0f - i}, {20, -4.0f - i}}});
        for (int i = 0; i < 66; ++i)
            siguiente.posicionesBloques.push_back(
                {{(i % 11) * 1.1f - 3, (i / 11) * 0.45f, 0}, 0, i % 6 == 0, 0, i % 4 == 0, i % 5 == 0 ? (i + 1) % 66 : -1});
        for (int i = 0; i < 9; ++i) siguiente.posicionesEnemigos.push_back({{i * 1.3f - 2, 3.5f, 0}, {1, 1, 1}, 0});
        siguiente.edgeCollider2DPoints = nivel.edgeCollider2DPoints;
        catalogo.nivelesSo = {&nivel, &siguiente};
        LevelManagerSO::nivel = 0;
        bloques._levelManagerSO = &catalogo;
        bloques._prefap = engine.GetTemplates().Find("Bloque");
        bloques._contenedorSO = {&madera};
        enemigos._prefap = engine.GetTemplates().Find("Enemigo");
        enemigos._levelManagerSO = &catalogo;
        enemigos._contenedorSO = {&verde};
        bordes._levelManagerSO = &catalogo;
        bloques.IStart();
        enemigos.IStart();
        bordes.IStart();
    }
};

// Arg 0: the restart (the same level again); 1: the next level (the two levels in turn).
void BM_RebuildLevel(benchmark::State& state) {
    Nivel nivel;
    const bool siguiente = state.range(0) != 0;
    state.SetLabel(siguiente ? "next level" : "restart");
    engine::PhysicsWorld& mundo = *engine::PhysicsWorld::Of(nivel.engine);
    long long allocations = 0;
    for (auto _ : state) {
        if (siguiente) LevelManagerSO::nivel = 1 - LevelManagerSO::nivel;
        const long long before = bench::allocations.load();
        nivel.bloques.DisableObjects();
        nivel.enemigos.DisableObjects();
        nivel.bordes.DisableObjects();
        nivel.bloques.IReset();
        nivel.enemigos.IReset();
        nivel.bordes.IReset();
        allocations += bench::allocations.load() - before;
        state.PauseTiming();
        mundo.Simulate(0.02f);
        state.ResumeTiming();
    }
    LevelManagerSO::ResetStatics();
    state.counters["allocs_per_rebuild"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RebuildLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
