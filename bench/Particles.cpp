// Twenty particle systems of 200 live particles each, simulated and drawn every frame, as a busy
// level with debris, feathers and rain would have. Reports the heap allocations made per frame
// once the scene is warm: the pools and batches must make that zero.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "HeadlessStage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderContext.h"

namespace {

constexpr int kSystems = 20;
constexpr int kParticles = 200;
constexpr float kFrame = 1.0f / 60.0f;

// Steady state: each system emits 200 a second and each particle lives one second.
std::vector<engine::ParticleSystem*> AddSystems(engine::Engine& e) {
    std::vector<engine::ParticleSystem*> systems;
    for (int i = 0; i < kSystems; ++i) {
        engine::ParticleSystemDef def;
        def.looping = true;
        def.prewarm = true;
        def.rateOverTime = static_cast<float>(kParticles);
        def.startLifetime = 1.0f;
        def.maxParticles = kParticles;
        def.startSpeed = {1.0f, 4.0f};
        def.startSize = {0.1f, 0.3f};
        def.startColor = {engine::Color::Hex(0xFFD23F), engine::Color::Hex(0xFF7A1A)};
        def.gravityModifier = 0.5f;
        def.colorOverLifetime = true;
        def.sizeOverLifetime = true;
        engine::GameObject* o = e.CreateObject("Particles");
        o->transform().SetPosition(
            {static_cast<float>(i % 5) * 3.0f - 6.0f, static_cast<float>(i / 5) * 2.0f - 3.0f, 0});
        systems.push_back(o->AddComponent<engine::ParticleSystem>(def));
    }
    return systems;
}

// Our own work: simulate and build the triangles (no rasterising).
void BM_SimulateAndBuild(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::ParticleSystem*> systems = AddSystems(e);
    engine::GeometryBatch batch;  // without a renderer Flush only empties it
    engine::RenderContext context;
    context.batch = &batch;
    context.view.position = {0, 0, -10};
    auto frame = [&] {
        for (engine::ParticleSystem* ps : systems) ps->Simulate(kFrame, kFrame);
        for (engine::ParticleSystem* ps : systems) ps->Draw(context);
        batch.Flush();
    };
    for (int i = 0; i < 10; ++i) frame();  // warm: the batch grows to the frame's size once
    const long long before = bench::allocations.load();
    for (auto _ : state) frame();
    const long long allocated = bench::allocations.load() - before;  // before the counters allocate
    state.counters["particles"] = kSystems * kParticles;
    bench::ReportAllocations(state, allocated, "simulate and build");
}
BENCHMARK(BM_SimulateAndBuild)->Unit(benchmark::kMicrosecond);

// The whole frame of the engine on the headless screen, rasterising included.
void BM_HeadlessFrame(benchmark::State& state) {
    bench::HeadlessStage stage(10.0f);
    if (!stage.Ready()) return state.SkipWithError("no headless window");
    AddSystems(stage.GetEngine());
    for (int i = 0; i < 10; ++i) stage.GetEngine().Frame(kFrame);
    const long long before = bench::allocations.load();
    for (auto _ : state) stage.GetEngine().Frame(kFrame);
    const long long allocated = bench::allocations.load() - before;  // before the counters allocate
    state.counters["particles"] = kSystems * kParticles;
    bench::ReportAllocations(state, allocated, "headless frame");
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
