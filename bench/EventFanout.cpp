// One pass of the event driver over a scene-sized list: 40 behaviours of which half listen
// to the event, the rest are asked and skipped. The level flow fires these on player actions
// (next level, restart), so this only has to stay far below a frame, with no allocation.

#include <benchmark/benchmark.h>

#include "core/EventosArrayInterfaces.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

class Listener : public engine::Behaviour, public IListenerNext {
public:
    int calls = 0;
    void Next() override { ++calls; }
};

class Other : public engine::Behaviour, public IListenerStart {
public:
    void IStart() override {}
};

void BM_WalkNext(benchmark::State& state) {
    engine::Engine engine;
    EventosArrayInterfaces<engine::Behaviour> list;
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* object = engine.CreateObject("L" + std::to_string(i));
        if (i % 2 == 0)
            list.Add(object->AddComponent<Listener>());
        else
            list.Add(object->AddComponent<Other>());
    }
    for (auto _ : state) list.Next();
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_WalkNext);

}  // namespace
