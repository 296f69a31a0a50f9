// Steps the same 200-body pile through the engine's physics layer (a whole engine frame with
// one fixed step, transforms and contact delivery included) and through a bare Box2D world,
// and prints how much the layer costs on top, and what either asks of the heap per step.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsAllocator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

// The replacement pair below is malloc and free on purpose; GCC sees only the inlined halves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every heap allocation of the program by operator new, counted (Box2D's own go through the
// physics allocator, which counts those it cannot serve from its cache).
namespace {
std::atomic<long long> g_news{0};
}

void* operator new(std::size_t size) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kBodies = 200;
constexpr int kBase = 20;  // a pyramid of boxes with a base of 20, cut at 200: one island
constexpr float kDt = 0.02f;
constexpr int kWarmUpSteps = 200;

// Box centres of the pile, row by row from the ground up.
template <class Fn>
void ForEachBox(Fn&& fn) {
    int made = 0;
    for (int row = 0; row < kBase && made < kBodies; ++row)
        for (int i = 0; i < kBase - row && made < kBodies; ++i, ++made) fn(-0.5f * (kBase - row - 1) + i, 0.5f + row);
}

long long SystemAllocations() {
    return g_news.load(std::memory_order_relaxed) +
           static_cast<long long>(engine::PhysicsAllocator::GetStats().systemAllocations);
}

void Report(benchmark::State& state, long long heapBefore, std::uint64_t requestsBefore) {
    const double steps = static_cast<double>(state.iterations());
    state.counters["heap_allocs_per_step"] = static_cast<double>(SystemAllocations() - heapBefore) / steps;
    state.counters["box2d_requests_per_step"] =
        static_cast<double>(engine::PhysicsAllocator::GetStats().allocations - requestsBefore) / steps;
}

void BM_RawBox2D(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    world.SetAllowSleeping(false);  // the pile must cost the same on every step
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape floor;
    floor.SetAsBox(40.0f, 0.5f, {0.0f, -0.5f}, 0.0f);
    ground->CreateFixture(&floor, 0.0f);
    ForEachBox([&](float x, float y) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(x, y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.49f, 0.49f);  // with Box2D's 0.01 m skin: a 1 m box, as the engine builds it
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
    });
    for (int i = 0; i < kWarmUpSteps; ++i) world.Step(kDt, 8, 3);
    const long long heap = SystemAllocations();
    const std::uint64_t requests = engine::PhysicsAllocator::GetStats().allocations;
    for (auto _ : state) world.Step(kDt, 8, 3);
    Report(state, heap, requests);
}

// The pile as engine objects; `frame` true steps it through whole engine frames, false
// through the world alone.
void EngineLayer(benchmark::State& state, bool frame) {
    engine::Engine e;
    engine::PhysicsWorldDef def;
    def.allowSleep = false;
    engine::PhysicsWorld& world = e.AddService<engine::PhysicsWorld>(e, def);
    engine::GameObject* ground = e.CreateObject("ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    engine::BoxCollider2DDef floor;
    floor.size = {80.0f, 1.0f};
    ground->AddComponent<engine::BoxCollider2D>(floor);
    int n = 0;
    ForEachBox([&](float x, float y) {
        engine::GameObject* o = e.CreateObject("box" + std::to_string(n++));
        o->transform().SetPosition({x, y, 0.0f});
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::BoxCollider2D>();
    });
    for (int i = 0; i < kWarmUpSteps; ++i) e.Frame(kDt);
    const long long heap = SystemAllocations();
    const std::uint64_t requests = engine::PhysicsAllocator::GetStats().allocations;
    if (frame) {
        for (auto _ : state) e.Frame(kDt);
    } else {
        for (auto _ : state) world.Simulate(kDt);
    }
    Report(state, heap, requests);
}

void BM_EngineLayer(benchmark::State& state) { EngineLayer(state, false); }
void BM_EngineFrame(benchmark::State& state) { EngineLayer(state, true); }

// Medians of a few runs: the machine is shared, and one run can be off by several per cent.
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineLayer)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints as usual, and keeps the median time per step of each case for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perStep;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                perStep[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto raw = reporter.perStep.find("BM_RawBox2D");
    if (raw != reporter.perStep.end() && raw->second > 0.0) {
        for (const char* name : {"BM_EngineLayer", "BM_EngineFrame"}) {
            const auto ours = reporter.perStep.find(name);
            if (ours == reporter.perStep.end()) continue;
            std::printf("%s / raw Box2D, CPU time per step: %.3f (target at most 1.10)\n", name,
                        ours->second / raw->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
