#pragma once

// One recorded winning replay played headless exactly as `levels replay` plays it (the real
// scenes, assets and save code, a fresh save folder, the replay's own seed), with a benchmark's
// services around the game's: what the whole-frame benchmarks measure on. Include from the one
// source file of a benchmark program.

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "content/ResetGameStatics.h"
#include "content/SceneIndices.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/window/Window.h"
#include "platform/window/WindowService.h"
#include "tools/ReplayScript.h"

namespace bench {

// The replays of the three heaviest levels of each game, below assets/replays without the
// extension: of all 294 levels a game holds, the ones with the most bodies in the world and
// the most of them awake on average while their recorded win plays (`BM_LevelWeights` in
// bench_FrameVsPhysics measures every level; docs/performance.md has the survey).
constexpr std::array kHeaviestReplays{
    "juego1/level_289", "juego1/level_241", "juego1/level_167",
    "juego2/level_208", "juego2/level_275", "juego2/level_288",
};

// The file of a replay named as in kHeaviestReplays.
inline std::filesystem::path ReplayFile(const std::string& replay) {
    return std::filesystem::path(PLUMAZO_SOURCE_ASSETS) / "replays" / (replay + ".jsonl");
}

// Plays `replay` to its end at `frameSeconds` a frame, not drawn unless a service draws.
// `first(engine)` runs before the game registers its services, so what it adds runs first in
// every frame; `last(engine, screen)` runs once the game's services are in, so what it adds runs
// last; `done()` runs before the engine is torn down, to take results out of those services.
// Returns an error text, or empty when the replay ran to its end.
template <class First, class Last, class Done>
std::string PlayReplay(const std::string& replay, float frameSeconds, First&& first, Last&& last, Done&& done) {
    const std::filesystem::path file = ReplayFile(replay);
    auto steps = ScriptParser::ParseFile(file);
    if (!steps) return steps.error();
    auto header = ReplayScript::ReadHeader(file);
    if (!header) return header.error();

    content::ResetGameStatics();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("plumazo-bench-replay-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::WindowDef windowDef;
    windowDef.headless = true;
    auto window = engine::Window::Create(windowDef);
    if (!window) return window.error();
    std::unique_ptr<engine::Window> screen = std::move(*window);
    std::string error;
    {
        engine::EngineDef def;
        def.seed = header->seed;
        def.headless = true;
        def.assetsDir = PLUMAZO_SOURCE_ASSETS;
        def.dataDir = folder;
        engine::Engine engine(def);
        first(engine);
        engine::ResetReportedErrors();
        content::Register(engine, *screen);
        if (!engine.GetAssets().LoadFolder(def.assetsDir / "data").empty()) {
            error = "the game's data has problems";
        } else {
            (void)engine.GetPrefs().Open(folder / "prefs.json");
            engine.AddService<engine::WindowService>(*screen, engine.GetInput());
            last(engine, *screen);
            engine::Engine* e = &engine;
            const int variant = header->variant, level = header->level;
            engine.GetScenes().LoadAsync(content::kEscenaSeleccionJuego, [e, variant, level] {
                content::ApplyStartChoice(*e, variant, level);
                e->GetScenes().LoadAsync(content::kEscenaJuego);
            });
            ScriptRunner runner(engine, screen.get(), std::move(*steps), frameSeconds, 0);
            if (runner.Run() != ScriptRunner::kDone) error = runner.Error();
            done();
        }
    }
    screen.reset();
    std::filesystem::remove_all(folder);
    return error;
}

}  // namespace bench
