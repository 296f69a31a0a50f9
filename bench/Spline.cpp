// Cost of building a terrain shape (done when a level is built, never per frame): a hilly
// outline of smooth control points, sampled, triangulated and cut along the fill's tiles.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"
#include "platform/window/Window.h"

namespace {

// Builds one closed outline through the engine's own objects, outside the timed loop, so that only
// Regenerate is measured.
void BM_RegenerateTerrain(benchmark::State& state) {
    engine::WindowDef w;
    w.headless = true;
    auto window = std::move(*engine::Window::Create(w));
    auto engine = std::make_unique<engine::Engine>();
    engine::RenderSystemDef def;
    def.spritesFolder = std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "sprites";
    auto& render = engine->AddService<engine::RenderSystem>(*window, def);
    engine::SplineProfile profile;
    profile.fill = render.Sprites().Get("placeholder/soil");
    profile.fillTile = 2.0f;
    profile.edges = {render.Sprites().Get("placeholder/grass_edge")};
    auto* shape = engine->CreateObject("Terrain")->AddComponent<engine::SplineShape>();
    shape->SetProfile(&profile);
    const int hills = static_cast<int>(state.range(0));
    const float width = 200.0f;
    // The two bottom corners go in first, left then right, so the hilltops must follow from right
    // to left for the outline not to cross itself.
    shape->GetSpline().InsertPointAt(0, {-width / 2, -10, 0});
    shape->GetSpline().InsertPointAt(1, {width / 2, -10, 0});
    for (int i = 0; i <= hills; ++i) {
        // With 10 hills the step is 20 units: x runs from 100 at i = 0 to -100 at i = 10, which
        // makes 11 top points.
        const float x = width / 2 - width * static_cast<float>(i) / static_cast<float>(hills);
        const int p = shape->GetSpline().GetPointCount();
        shape->GetSpline().InsertPointAt(p, {x, 2.0f + 2.0f * std::sin(static_cast<float>(i)), 0});
        shape->GetSpline().SetTangentMode(p, engine::ShapeTangentMode::Continuous);
        // The walk goes leftwards, so the left tangent points back to the previous point at +x and
        // the right one ahead at -x.
        shape->GetSpline().SetLeftTangent(p, {1.5f, 0, 0});
        shape->GetSpline().SetRightTangent(p, {-1.5f, 0, 0});
    }
    for (auto _ : state) {
        shape->Regenerate();
        benchmark::DoNotOptimize(shape->Outline().data());
    }
    state.counters["outline_points"] = static_cast<double>(shape->Outline().size());
    // The shape was handed a pointer to the local profile, which would otherwise be destroyed
    // before the engine.
    engine.reset();
}
BENCHMARK(BM_RegenerateTerrain)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
