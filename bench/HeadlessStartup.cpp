// What a headless game run costs from launch until the slingshot is ready on level 12 of the
// first game: the price of every child run of the level solver, which draws nothing, next to
// that of a run that ends on a screenshot (and so rasterises what is on screen). Then the two
// parts of start-up that used to dominate it, apart: loading every sprite (its size, not its
// pixels) and making every sound of the folder, heard and unheard. Last, reading every data
// asset (levels, kinds, menus) with the checks start-up runs on them, next to the engine and the
// content registered without it.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameDataCheck.h"
#include "content/Content.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/window/Window.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets(PLUMAZO_SOURCE_ASSETS);

// A folder of its own for the runs' scripts, saves and event logs.
struct RunFolder {
    fs::path path = fs::temp_directory_path() / ("plumazo-bench-startup-" + std::to_string(::getpid()));
    RunFolder() { fs::create_directories(path); }
    ~RunFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

void BM_HeadlessRun(benchmark::State& state, bool screenshot) {
    RunFolder folder;
    {
        std::ofstream script(folder.path / "script.jsonl");
        script << R"({"until": "slingshot_ready", "timeout": 8})"
               << "\n";
        // A short step before the picture: the frames of the step before a screenshot are all
        // drawn, and this measures start-up, not a second and a half of software drawing.
        if (screenshot)
            script << R"({"wait": 0.05})"
                   << "\n"
                   << R"({"screenshot": ")" << (folder.path / "shot.png").string() << "\"}\n";
    }
    const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(PLUMAZO_BINARY) +
                                "' --headless --scene Juego --variant 0 --level 12 --log-level off --script '" +
                                (folder.path / "script.jsonl").string() + "' --events '" +
                                (folder.path / "events.jsonl").string() + "' --data-dir '" +
                                (folder.path / "data").string() + "' --assets '" + kAssets.string() + "'";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder.path / "data");  // every run starts without saves, as the solver's do
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game run failed");
            return;
        }
    }
}
BENCHMARK_CAPTURE(BM_HeadlessRun, drawing_nothing, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_HeadlessRun, ending_on_a_screenshot, true)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadEverySprite(benchmark::State& state, bool draw) {
    engine::WindowDef def;
    def.headless = true;
    auto window = engine::Window::Create(def);
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    for (auto _ : state) {
        engine::SpriteLibrary library((*window)->Renderer(), kAssets / "sprites", engine::RenderSettingsDef{});
        for (const std::string& name : library.Names()) {
            const engine::Sprite* sprite = library.Get(name);
            if (draw && sprite) benchmark::DoNotOptimize(sprite->Texture());
        }
    }
}
BENCHMARK_CAPTURE(BM_LoadEverySprite, sizes_only, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadEverySprite, rasterised, true)->Unit(benchmark::kMillisecond);

void BM_LoadEverySound(benchmark::State& state, engine::ClipSamples samples) {
    for (auto _ : state) {
        engine::ClipLibrary library;
        benchmark::DoNotOptimize(library.LoadFolder(kAssets / "sounds", samples));
    }
}
BENCHMARK_CAPTURE(BM_LoadEverySound, rendered, engine::ClipSamples::Rendered)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadEverySound, silent, engine::ClipSamples::Silent)->Unit(benchmark::kMillisecond);

// `load`: also every file of assets/data through the loader (each key checked against what its
// record reads) and the content check of start-up (levels, save names, the screens' pictures).
void BM_DataAssets(benchmark::State& state, bool load) {
    engine::WindowDef def;
    def.width = 64;
    def.height = 64;
    def.headless = true;
    auto window = engine::Window::Create(def);
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    for (auto _ : state) {
        engine::EngineDef engineDef;
        engineDef.headless = true;
        engineDef.assetsDir = kAssets;
        engine::Engine engine(engineDef);
        content::Register(engine, **window);
        if (!load) continue;
        auto problems = engine.GetAssets().LoadFolder(kAssets / "data");
        auto more = CheckGameData(engine.GetAssets(), kAssets, -1);
        if (!problems.empty() || !more.empty()) {
            state.SkipWithError("the shipped data has faults (see levels check)");
            return;
        }
    }
}
BENCHMARK_CAPTURE(BM_DataAssets, registered_only, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DataAssets, loaded_and_checked, true)->Unit(benchmark::kMillisecond);

}  // namespace
