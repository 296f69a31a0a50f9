// How long one frame of tween updates takes with 1000 tweens running, and how many heap
// allocations it makes (none, once capacity is reserved: that is the point of the pools).

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// 1000 objects, each with an endless tween of its own kind, so every frame does real work.
struct World {
    engine::Engine engine;
    engine::TweenService& tweens = engine.AddService<engine::TweenService>(engine.GetTime());
    std::vector<engine::GameObject*> objects;

    World() {
        tweens.Reserve(kTweens + 100, 100);
        for (int i = 0; i < kTweens; ++i) {
            engine::GameObject* o = engine.GetScenes().Persistent().CreateObject("o");
            objects.push_back(o);
            const engine::TweenDef def{.duration = 0.5f + 0.001f * static_cast<float>(i),
                                       .ease = static_cast<engine::Ease>(i % 31),
                                       .loops = -1,
                                       .loopType = engine::LoopType::Yoyo};
            switch (i % 4) {
                case 0:
                    tweens.LocalMoveY(o->transform(), 2.0f, def);
                    break;
                case 1:
                    tweens.Scale(o->transform(), 1.5f, def);
                    break;
                case 2:
                    tweens.LocalRotate(o->transform(), {0.0f, 0.0f, 360.0f}, def, engine::RotateMode::Beyond360);
                    break;
                default:
                    tweens.ShakeRotation(o->transform(), {.strength = {3.0f, 0.0f, 3.0f}, .vibrato = 50.0f}, def);
            }
        }
        for (int i = 0; i < 5; ++i) Step();  // every tween has started and captured its start
    }
    void Step() {
        engine::Time& time = engine.GetTime();
        time.deltaTime = kFrame;
        time.unscaledDeltaTime = kFrame;
        tweens.OnAfterRoutines(time);
    }
};

void BM_UpdateThousandRunningTweens(benchmark::State& state) {
    World world;
    const long long before = bench::allocations.load();
    for (auto _ : state) world.Step();
    bench::ReportAllocations(state, bench::allocations.load() - before, "1000 running tweens");
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_UpdateThousandRunningTweens);

// 200 endless sequences like the characters' hops and blinks: a yo-yo move, a turn and two
// callbacks each.
void BM_UpdateTwoHundredSequences(benchmark::State& state) {
    World world;
    world.tweens.KillAll();
    int blinks = 0;
    for (int i = 0; i < 200; ++i) {
        engine::Transform& t = world.objects[static_cast<std::size_t>(i)]->transform();
        engine::Sequence s = world.tweens.CreateSequence({.delay = 0.01f * static_cast<float>(i), .loops = -1});
        s.Append(world.tweens.LocalMoveY(t, 1.0f, {.duration = 0.5f, .loops = 2, .loopType = engine::LoopType::Yoyo}))
            .Insert(0.5f, world.tweens.LocalRotate(t, {0.0f, 0.0f, -360.0f}, {.duration = 0.5f},
                                                   engine::RotateMode::Beyond360))
            .InsertCallback(0.5f, [&blinks] { ++blinks; })
            .InsertCallback(1.5f, [&blinks] { --blinks; });
    }
    for (int i = 0; i < 5; ++i) world.Step();
    const long long before = bench::allocations.load();
    for (auto _ : state) world.Step();
    bench::ReportAllocations(state, bench::allocations.load() - before, "200 running sequences");
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_UpdateTwoHundredSequences);

// The play pattern of one-shot tweens: made, run, killed, made again. With the reservation in
// place the pools hand back the same slots, so this allocates nothing either. (KillAll is left
// out: it writes one line to the event log, whose JSON is built on the heap; it runs at scene
// changes, not per frame.)
void BM_CreateRunAndKill(benchmark::State& state) {
    World world;
    world.tweens.KillAll();
    std::vector<engine::Tween> made;
    made.reserve(128);
    const long long before = bench::allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            made.push_back(world.tweens.LocalMoveX(world.objects[static_cast<std::size_t>(i)]->transform(), 1.0f,
                                                   {.duration = 0.2f}));
        engine::Sequence s = world.tweens.CreateSequence();
        s.Append(world.tweens.LocalMoveY(world.objects[0]->transform(), 1.0f, {.duration = 0.1f}))
            .AppendCallback([] {})
            .Append(world.tweens.Scale(world.objects[0]->transform(), 2.0f, {.duration = 0.1f}));
        made.push_back(s);
        world.Step();
        world.tweens.KillByTarget(world.objects[1]->transform());
        world.Step();
        for (engine::Tween& tween : made) tween.Kill();
        made.clear();
    }
    bench::ReportAllocations(state, bench::allocations.load() - before, "create 101, run, kill");
}
BENCHMARK(BM_CreateRunAndKill);

}  // namespace
