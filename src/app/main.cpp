#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <charconv>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/Tools.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

// A web page cannot see a process exit code: hand it to the page (which shows it and lets a
// test read it). Desktop: the code is the process's.
int Exit(int code) {
#ifdef __EMSCRIPTEN__
    if (code != kGameGoesOn) EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, code);
#endif
    return code == kGameGoesOn ? 0 : code;
}

// "1280x720" -> 1280, 720.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 64 && out <= 16384;
    };
    return number(std::string_view(text).substr(0, x), width) && number(std::string_view(text).substr(x + 1), height);
}

}  // namespace

int main(int argc, char** argv) {
    // Diagnostics go to standard error: standard output may carry the event log (--events -).
    spdlog::set_default_logger(spdlog::stderr_color_mt("plumazo"));
    CLI::App cli{"Plumazo: pull the slingshot, launch the birds, bring the structures down.\n"
                 "With no subcommand, plays the game in a window (or headless with --headless)."};
    cli.set_version_flag("--version", "plumazo 0.1");
    AppOptions o;
    std::string window;
    cli.add_option("--window", window, "Window size in pixels, WxH (default 1280x720)");
    cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    cli.add_flag("--headless", o.headless, "Run without a window or sound, at a fixed frame time, as fast as possible");
    cli.add_option("--frame-dt", o.frameSeconds, "Headless frame time in seconds (default 1/60)")->check(CLI::PositiveNumber);
    cli.add_option("--max-seconds", o.maxSeconds, "End the run after this many seconds of unscaled game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--script", o.script, "Headless input script: one JSON step per line (see docs/script.md)")
        ->check(CLI::ExistingFile);
    cli.add_option("--events", o.events, "Write the event log (JSON lines) to FILE, or - for standard output");
    auto* seed = cli.add_option("--seed", o.seed, "Seed of every random draw, for repeatable runs");
    cli.add_option("--scene", o.scene, "After start-up, go to this scene (index or name; see --list-scenes)");
    cli.add_option("--variant", o.variant, "With --scene: the game variant, 0 or 1")->check(CLI::Range(0, 1));
    cli.add_option("--level", o.level, "With --scene: the level index, from 0")->check(CLI::NonNegativeNumber);
    cli.add_flag("--list-scenes", o.listScenes, "Print each scene's index and name, then exit");
    cli.add_option("--data-dir", o.dataDir, "Folder for saves and preferences (else $PLUMAZO_DATA_DIR, else the user's)");
    cli.add_option("--assets", o.assetsDir, "The game's assets folder (else $PLUMAZO_ASSETS, else found beside the game)");
    cli.add_option("--log-level", o.logLevel, "Log level on standard error")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));
    cli.footer("Exit codes: 0 done, 1 internal failure, 2 bad command line, script or content, 3 an `until` step timed out.");

    int toolCode = -1;
    AddToolCommands(cli, toolCode);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return Exit(code == 0 ? 0 : 2);
    }
    if (toolCode >= 0) return Exit(toolCode);
    o.seedGiven = seed->count() > 0;
    if (!window.empty()) {
        if (!ParseWindowSize(window, o.width, o.height)) {
            std::fprintf(stderr, "plumazo: --window %s: expected WxH between 64 and 16384, for example 1280x720\n",
                         window.c_str());
            return Exit(2);
        }
    }
    return Exit(RunGame(o));
}
