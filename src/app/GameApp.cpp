#include "app/GameApp.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AssetsFolder.h"
#include "app/GameDataCheck.h"
#include "app/GameStart.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/JsonFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "persistence/SaveFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/system/FrameLoop.h"
#include "platform/system/Platform.h"
#include "platform/window/Window.h"
#include "platform/window/WindowService.h"

namespace {

constexpr int kBadInput = 2;
// Width / height of the narrowest view the game shows whole (4:3); narrower windows letterbox it.
constexpr float kMinAspect = 4.0f / 3.0f;

int Complain(const std::string& message, int code) {
    std::fprintf(stderr, "plumazo: %s\n", message.c_str());
    return code;
}

// The scene asked for with --scene: an index or a registered name; -1 when neither.
int SceneIndex(const engine::SceneManager& scenes, const std::string& text) {
    int index = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be a number to count as an index: `2` is one, while `2b` is looked up as
    // a name. A number that is not registered gives -1 and is not tried as a name.
    if (ec == std::errc() && end == text.data() + text.size()) return scenes.IsRegistered(index) ? index : -1;
    return scenes.IndexOf(text);
}

void ListScenes(const engine::SceneManager& scenes) {
    for (int index : scenes.Indices()) std::printf("%d %s\n", index, scenes.NameOf(index).c_str());
}

// Ends a run: an error reported by game code during it turns a success into a failure.
int Finish(engine::Engine& engine, int code) {
    if (code == 0 && engine::ReportedErrorCount() > 0) {
        std::fprintf(stderr, "plumazo: %d error(s) reported during the run (see the log)\n",
                     engine::ReportedErrorCount());
        code = 1;
    }
    engine.GetEvents().Log("quit", {{"code", code}});
    return code;
}

// The windowed loop: measured frame times, paced by the platform's frame loop. Runs frames until
// the window closes, a quit, or maxSeconds (0: no limit) of unscaled time. Returns the exit code,
// or kGameGoesOn when the frames go on after the return (in a web page), the loop owning the session.
int RunWindowed(std::shared_ptr<GameStart> session, double maxSeconds) {
    engine::Engine* engine = session->engine.get();
    const bool ended = engine::FrameLoop::Run(
        [session, maxSeconds](float delta) {
            engine::Engine& e = *session->engine;
            if (e.QuitRequested() || !session->window->PumpEvents(e.GetInput())) return false;
            if (maxSeconds > 0 && e.GetTime().unscaledTime >= maxSeconds) return false;
            e.Frame(delta);
            return true;
        },
        [engine] { return engine->GetTime().targetFrameRate; });
    return ended ? Finish(*engine, 0) : kGameGoesOn;
}

// The steps of the run's script (or of a headless showing); false, with the complaint made, when
// the script or the options around it cannot be run.
bool ReadSteps(const AppOptions& options, std::vector<ScriptStep>& steps, int& code) {
    if (!options.script.empty()) {
        auto parsed = ScriptParser::ParseFile(options.script);
        if (!parsed) {
            code = Complain(parsed.error(), kBadInput);
            return false;
        }
        steps = std::move(*parsed);
    } else if (options.watch && options.headless) {
        // A showing ends by itself: the longest recorded win takes well under two minutes.
        auto parsed = ScriptParser::Parse(R"({"until": "demo_done", "timeout": 600})", "levels watch");
        if (parsed) steps = std::move(*parsed);
    }
    if (!options.script.empty() && !options.headless) {
        code = Complain("--script needs --headless", kBadInput);
        return false;
    }
    // Without a scene to go to they would be taken and then do nothing.
    if (options.scene.empty() && (options.level >= 0 || options.variant >= 0)) {
        code = Complain(std::string(options.level >= 0 ? "--level" : "--variant") +
                            " needs --scene: to play a level, --scene Juego --variant 0 --level 3 (see --list-scenes)",
                        kBadInput);
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<GameStart> StartGame(const AppOptions& options, int& code) {
    spdlog::set_level(spdlog::level::from_str(options.logLevel));
    // Listing the scenes draws nothing and plays nothing: no window, no audio device.
    const bool headless = options.headless || options.listScenes;

    auto assets = FindAssetsFolder(options.assetsDir);
    if (!assets) {
        code = Complain(assets.error(), kBadInput);
        return nullptr;
    }
    // The data folder is read and parsed on a worker while the window and its renderer are made,
    // the longest part of a window's start: the two need nothing of each other.
    std::future<engine::JsonFolder> dataFiles;
    if (!options.listScenes) dataFiles = engine::JsonFolder::Start(*assets / "data");
    // So are the first screen's pictures, which its first frame would otherwise wait for.
    std::shared_ptr<engine::PicturePrefetch> prefetch;
    if (!headless) prefetch = content::StartPrefetch(*assets);
    auto platform = engine::PlatformSession::Start(!headless);
    if (!platform) {
        code = Complain(platform.error(), 1);
        return nullptr;
    }
    auto session = std::make_shared<GameStart>(std::move(*platform));
    session->assets = *assets;
    engine::WindowDef windowDef;
    windowDef.width = options.width;
    windowDef.height = options.height;
    windowDef.fullscreen = options.fullscreen;
    windowDef.headless = headless;
    windowDef.title = kGameName;
    // The levels, the HUD and every panel are laid out for landscape screens; a portrait or
    // square window shows that view whole, letterboxed, rather than a cropped or crowded one.
    windowDef.minAspect = kMinAspect;
    auto window = engine::Window::Create(windowDef);
    if (!window) {
        code = Complain(window.error(), 1);
        return nullptr;
    }
    session->window = std::move(*window);

    engine::EngineDef def;
    def.seed = options.seed;
    def.headless = headless;
    def.assetsDir = *assets;
    session->engine = std::make_unique<engine::Engine>(def);
    engine::Engine& engine = *session->engine;
    engine::ResetReportedErrors();

    // Opened before the content loads, so what loading logs is in the file too.
    if (!options.events.empty()) {
        std::string error;
        if (!engine.GetEvents().Open(options.events, error)) {
            code = Complain(error, kBadInput);
            return nullptr;
        }
        session->eventsOpen = true;
    }

    content::Register(engine, *session->window, std::move(prefetch));
    if (options.listScenes) {
        ListScenes(engine.GetScenes());
        code = 0;
        return nullptr;
    }
    engine::JsonFolder data = dataFiles.get();
    auto problems = engine.GetAssets().LoadFolder(*assets / "data", data);
    // A window's first frame need not wait for the parsed trees to be freed; a headless start
    // frees them here, as a start that serves forked runs must.
    if (!headless) session->dataFreed = engine::JsonFolder::FreeInBackground(std::move(data));
    for (auto& p : content::CheckContent(engine.GetAssets())) problems.push_back(std::move(p));
    // The same faults `levels check` refuses: a level past the limits would build out of
    // memory, a save name with a folder part would write outside the data folder.
    for (auto& p : CheckGameData(engine.GetAssets(), *assets, -1)) problems.push_back(std::move(p));
    AddAssetFaults(engine.GetAssets(), -1, problems);
    if (!problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "plumazo: %s\n", p.ToString().c_str());
        code = Complain(std::to_string(problems.size()) + " problem(s) in the game's data", kBadInput);
        return nullptr;
    }
    return session;
}

namespace {

// The run itself, after the start: the data folder, the scene asked for, the frames.
int PlaySteps(std::shared_ptr<GameStart> session, const AppOptions& options, std::vector<ScriptStep> steps) {
    engine::Engine& engine = *session->engine;
    if (options.seed != engine.Def().seed)
        return Complain("--seed " + std::to_string(options.seed) + ": this start was made with seed " +
                            std::to_string(engine.Def().seed),
                        kBadInput);
    if (!options.events.empty() && !session->eventsOpen) {
        std::string error;
        if (!engine.GetEvents().Open(options.events, error)) return Complain(error, kBadInput);
        session->eventsOpen = true;
    }
    int jump = -1;
    if (!options.scene.empty()) {
        jump = SceneIndex(engine.GetScenes(), options.scene);
        if (jump < 0) return Complain("--scene " + options.scene + ": no such scene (see --list-scenes)", kBadInput);
    }
    if (options.level >= 0) {
        // The game starts in the first game unless --variant names the other.
        const int variant = std::max(options.variant, 0);
        const int levels = content::LevelCount(engine.GetAssets(), variant);
        if (options.level >= levels)
            return Complain("--level " + std::to_string(options.level) + ": game " + std::to_string(variant) +
                                (levels > 0 ? " has levels 0 to " + std::to_string(levels - 1) : " has no levels"),
                            kBadInput);
    }
    auto data = engine::DataFolder::Resolve(options.dataDir, kDataDirVariable, kGameName);
    if (!data) return Complain(data.error(), 1);
    // A read-only or full folder still lets the player play: without saving, said once here, in
    // the log and on the first screen, and with the files there left exactly as they are.
    const std::string sinGuardar = engine::DataFolder::CannotWrite(*data);
    SaveFile::SinGuardar(sinGuardar);
    if (!sinGuardar.empty()) spdlog::warn("{}; playing without saving", sinGuardar);
    engine.SetDataDir(*data);
    if (engine::Status prefs = engine.GetPrefs().Open(*data / "prefs.json"); !prefs) spdlog::warn("{}", prefs.error());
    engine.AddService<engine::WindowService>(*session->window, engine.GetInput());
    engine.GetEvents().Log("start", {{"seed", options.seed}, {"headless", options.headless},
                                     {"data_dir", data->string()}});
    if (!sinGuardar.empty()) engine.GetEvents().Log("saving_off", {{"reason", sinGuardar}});
    // A save killed before its rename leaves its temporary file; none of ours runs now.
    if (sinGuardar.empty())
        for (const std::string& name : engine::Files::RemoveStaleTemporaries(*data))
            engine.GetEvents().Log("stale_temporary_removed", {{"file", name}});
    // By value: in a web page this runs after RunGame returned.
    if (options.watch) {
        const int variant = std::max(options.variant, 0);
        char name[32];
        std::snprintf(name, sizeof name, "level_%03d.jsonl", options.level);
        const auto replay = session->assets / "replays" / ("juego" + std::to_string(variant + 1)) / name;
        if (!engine::Files::Exists(replay))
            return Complain("game " + std::to_string(variant) + " level " + std::to_string(options.level) +
                                " has no recorded win (" + replay.string() + ")",
                            kBadInput);
    }
    // What the showing of `levels watch` came to: its `demo_done` event says whether it won.
    auto shown = std::make_shared<std::optional<bool>>();
    if (options.watch)
        engine.GetEvents().AddListener([shown](std::string_view event, const nlohmann::json& line) {
            if (event == "demo_done") *shown = line.value("won", false);
        });
    engine.GetScenes().LoadAsync(0, [&engine, variant = options.variant, level = options.level, jump,
                                     watch = options.watch] {
        if (jump < 0) return;
        content::ApplyStartChoice(engine, variant, level);
        if (watch) content::PrepareShowing(engine);
        engine.GetScenes().LoadAsync(jump);
    });

    if (!options.headless) return RunWindowed(std::move(session), options.maxSeconds);
    ScriptRunner runner(engine, session->window.get(), std::move(steps), options.frameSeconds, options.maxSeconds);
    int code = runner.Run();
    if (code != 0) std::fprintf(stderr, "plumazo: %s\n", runner.Error().c_str());
    if (code == 0 && options.watch && !(shown->has_value() && **shown)) {
        std::fprintf(stderr, "plumazo: the recorded win of level %d no longer plays through (see the log)\n",
                     options.level);
        code = 1;
    }
    return Finish(engine, code);
}

}  // namespace

int PlayGame(std::shared_ptr<GameStart> session, const AppOptions& options) {
    spdlog::set_level(spdlog::level::from_str(options.logLevel));
    std::vector<ScriptStep> steps;
    if (int code = 0; !ReadSteps(options, steps, code)) return code;
    return PlaySteps(std::move(session), options, std::move(steps));
}

int RunGame(const AppOptions& options) {
    spdlog::set_level(spdlog::level::from_str(options.logLevel));
    // A bad script or command line is told before anything starts.
    std::vector<ScriptStep> steps;
    if (int code = 0; !ReadSteps(options, steps, code)) return code;
    int code = 0;
    std::shared_ptr<GameStart> session = StartGame(options, code);
    return session ? PlaySteps(std::move(session), options, std::move(steps)) : code;
}
