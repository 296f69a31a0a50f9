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
    if (ec == std::errc() && end == text.data() + text.size()) return scenes.IsRegistered(index) ? index : -1;
    return scenes.IndexOf(text);
}

void ListScenes(const engine::SceneManager& scenes) {
    for (int index : scenes.Indices()) std::printf("%d %s\n", index, scenes.NameOf(index).c_str());
}

// What a run owns; the members go in reverse order: the engine, then the window (the render
// service's textures belong to its renderer), then the platform. Held by the frame loop when the
// browser drives the frames after RunGame returned.
struct Session {
    explicit Session(engine::PlatformSession started) : platform(std::move(started)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    engine::PlatformSession platform;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Engine> engine;
};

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
int RunWindowed(std::shared_ptr<Session> session, double maxSeconds) {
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

}  // namespace

int RunGame(const AppOptions& options) {
    spdlog::set_level(spdlog::level::from_str(options.logLevel));

    std::vector<ScriptStep> steps;
    if (!options.script.empty()) {
        auto parsed = ScriptParser::ParseFile(options.script);
        if (!parsed) return Complain(parsed.error(), kBadInput);
        steps = std::move(*parsed);
    } else if (options.watch && options.headless) {
        // A showing ends by itself: the longest recorded win takes well under two minutes.
        auto parsed = ScriptParser::Parse(R"({"until": "demo_done", "timeout": 600})", "levels watch");
        if (parsed) steps = std::move(*parsed);
    }
    if (!options.script.empty() && !options.headless) return Complain("--script needs --headless", kBadInput);
    // Without a scene to go to they would be taken and then do nothing.
    if (options.scene.empty() && (options.level >= 0 || options.variant >= 0))
        return Complain(std::string(options.level >= 0 ? "--level" : "--variant") +
                            " needs --scene: to play a level, --scene Juego --variant 0 --level 3 (see --list-scenes)",
                        kBadInput);
    // Listing the scenes draws nothing and plays nothing: no window, no audio device.
    const bool headless = options.headless || options.listScenes;

    auto assets = FindAssetsFolder(options.assetsDir);
    if (!assets) return Complain(assets.error(), kBadInput);
    auto data = engine::DataFolder::Resolve(options.dataDir, kDataDirVariable, kGameName);
    if (!data) return Complain(data.error(), 1);
    // A read-only or full folder still lets the player play: without saving, said once here, in
    // the log and on the first screen, and with the files there left exactly as they are.
    const std::string sinGuardar = engine::DataFolder::CannotWrite(*data);
    SaveFile::SinGuardar(sinGuardar);
    if (!sinGuardar.empty()) spdlog::warn("{}; playing without saving", sinGuardar);

    // The data folder is read and parsed on a worker while the window and its renderer are made,
    // the longest part of a window's start: the two need nothing of each other.
    std::future<engine::JsonFolder> dataFiles;
    if (!options.listScenes) dataFiles = engine::JsonFolder::Start(*assets / "data");
    auto platform = engine::PlatformSession::Start(!headless);
    if (!platform) return Complain(platform.error(), 1);
    auto session = std::make_shared<Session>(std::move(*platform));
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
    if (!window) return Complain(window.error(), 1);
    session->window = std::move(*window);

    engine::EngineDef def;
    def.seed = options.seed;
    def.headless = headless;
    def.assetsDir = *assets;
    def.dataDir = *data;
    session->engine = std::make_unique<engine::Engine>(def);
    engine::Engine& engine = *session->engine;
    engine::ResetReportedErrors();

    if (!options.events.empty()) {
        std::string error;
        if (!engine.GetEvents().Open(options.events, error)) return Complain(error, kBadInput);
    }

    content::Register(engine, *session->window);
    if (options.listScenes) {
        ListScenes(engine.GetScenes());
        return 0;
    }
    int jump = -1;
    if (!options.scene.empty()) {
        jump = SceneIndex(engine.GetScenes(), options.scene);
        if (jump < 0) return Complain("--scene " + options.scene + ": no such scene (see --list-scenes)", kBadInput);
    }
    auto problems = engine.GetAssets().LoadFolder(*assets / "data", dataFiles.get());
    for (auto& p : content::CheckContent(engine.GetAssets())) problems.push_back(std::move(p));
    // The same faults `levels check` refuses: a level past the limits would build out of
    // memory, a save name with a folder part would write outside the data folder.
    for (auto& p : CheckGameData(engine.GetAssets(), *assets, -1)) problems.push_back(std::move(p));
    if (!problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "plumazo: %s\n", p.ToString().c_str());
        return Complain(std::to_string(problems.size()) + " problem(s) in the game's data", kBadInput);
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
        const auto replay = *assets / "replays" / ("juego" + std::to_string(variant + 1)) / name;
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
