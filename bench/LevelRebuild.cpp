// What rebuilding a level in place costs (the restart: every pool switches its objects off and
// places the layout again), for a level of 60 blocks, 12 enemies and 4 outlines, and how many
// heap allocations it makes once the pools have grown to the level.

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
        catalogo.nivelesSo = {&nivel};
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

void BM_RebuildLevel(benchmark::State& state) {
    Nivel nivel;
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        nivel.bloques.DisableObjects();
        nivel.enemigos.DisableObjects();
        nivel.bordes.DisableObjects();
        nivel.bloques.IReset();
        nivel.enemigos.IReset();
        nivel.bordes.IReset();
    }
    state.counters["allocs_per_rebuild"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RebuildLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
