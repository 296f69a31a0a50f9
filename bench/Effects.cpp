// The rest of a level's effects on the headless screen, frame after frame: four curved terrain
// shapes with tiled fill and edges, the aiming laser updated every frame with a scrolling
// texture, seven flight trails and ten score popups tweened in scale and alpha. Reports the heap
// allocations made per frame once the scene is warm: there must be none.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "HeadlessStage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/SplineShape.h"
#include "platform/render/Sprite.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldText.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Level {
    engine::SplineProfile profile;
    engine::LineRenderer* laser = nullptr;
    engine::Material* laserMaterial = nullptr;
    std::vector<engine::TrailRenderer*> trails;
    std::vector<engine::WorldText*> popups;
    std::vector<engine::Vector3> path = std::vector<engine::Vector3>(20);
    float time = 0.0f;

    void Build(engine::Engine& e, engine::RenderSystem& render) {
        profile.fill = render.Sprites().White();
        profile.fillTile = 1.0f;
        profile.edges = {render.Sprites().White()};
        profile.edgeHeight = 0.3f;
        for (int s = 0; s < 4; ++s) {
            engine::SplineShapeDef def;
            def.profile = &profile;
            for (int i = 0; i < 15; ++i) {  // a wavy top over a flat bottom
                const float x = -12.0f + static_cast<float>(i) * 24.0f / 14.0f;
                def.points.push_back({{x, 1.0f + std::sin(x * 0.7f + static_cast<float>(s))},
                                      engine::ShapeTangentMode::Continuous,
                                      {-0.5f, 0, 0},
                                      {0.5f, 0, 0},
                                      0});
            }
            def.points.push_back({{12, -6}, engine::ShapeTangentMode::Linear, {}, {}, 0});
            def.points.push_back({{-12, -6}, engine::ShapeTangentMode::Linear, {}, {}, 0});
            engine::GameObject* o = e.CreateObject("Terrain");
            o->transform().SetPosition({0, -3.0f * static_cast<float>(s), static_cast<float>(s)});
            o->AddComponent<engine::SplineShape>(def)->Regenerate();
        }
        laserMaterial = &render.GetMaterial("Laser");
        engine::LineRendererDef line;
        line.positions = path;
        line.texture = render.Sprites().White();
        line.textureMode = engine::LineTextureMode::Tile;
        line.tileLength = 0.3f;
        line.material = laserMaterial;
        laser = e.CreateObject("Laser")->AddComponent<engine::LineRenderer>(line);
        for (int i = 0; i < 7; ++i)
            trails.push_back(e.CreateObject("Bird")->AddComponent<engine::TrailRenderer>(engine::TrailRendererDef{}));
        for (int i = 0; i < 10; ++i) {
            engine::WorldTextDef text;
            text.text = "5000";
            engine::GameObject* o = e.CreateObject("Popup");
            o->transform().SetPosition({static_cast<float>(i) * 2.0f - 9.0f, 4, 0});
            popups.push_back(o->AddComponent<engine::WorldText>(text));
        }
    }

    // What the game does each frame: a new predicted path, birds in flight, popups rising.
    void Animate() {
        time += kFrame;
        for (size_t i = 0; i < path.size(); ++i) {
            const float t = static_cast<float>(i) * 0.08f;
            path[i] = {-6.0f + 8.0f * t, std::sin(time) + 6.0f * t - 4.9f * t * t, 0.0f};
        }
        laser->SetPositions(path);
        laserMaterial->SetVector(engine::Material::kTextureOffset, engine::Vector2{time, 0.0f});
        for (size_t i = 0; i < trails.size(); ++i)
            trails[i]->transform().SetPosition(
                {std::fmod(time * 8.0f, 24.0f) - 12.0f, static_cast<float>(i) - 3.0f, 0});
        const float phase = std::fmod(time, 1.0f);
        for (engine::WorldText* popup : popups) {
            popup->SetText("5000");
            popup->SetColor(engine::Color::White().WithAlpha(1.0f - phase));
            popup->transform().SetLocalScale({1.0f + phase * 0.5f, 1.0f + phase * 0.5f, 1});
        }
    }
};

void BM_EffectsFrame(benchmark::State& state) {
    bench::HeadlessStage stage(12.0f);
    if (!stage.Ready()) return state.SkipWithError("no headless window");
    Level level;
    level.Build(stage.GetEngine(), stage.Render());
    auto frame = [&] {
        level.Animate();
        stage.GetEngine().Frame(kFrame);
    };
    for (int i = 0; i < 60; ++i) frame();  // warm: trails fill their rings, batches reach their size
    const long long before = bench::allocations.load();
    for (auto _ : state) frame();
    bench::ReportAllocations(state, bench::allocations.load() - before, "effects frame");
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
