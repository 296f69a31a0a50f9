/*
 * Turns the command line into one action: a tool, a batch of headless runs or the game itself, and
 * gives back its exit code. main registers its own options, then AddToolCommands hangs the
 * subcommands on the same parser. A tool does its work inside cli.parse, through a callback that
 * writes exitCode, which is main's toolCode; main's own options then go unused. Because parsing
 * comes after the functions that add the subcommands have returned, each tool keeps its option
 * values in shared pointers that its callback holds. Each result of main passes through Exit.
 */
#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/RunServer.h"
#include "app/LevelsCheck.h"
#include "app/LevelsGenerate.h"
#include "app/LevelsReplay.h"
#include "app/LevelsSheet.h"
#include "app/LevelsSolve.h"
#include "app/SaveCommand.h"
#include "app/SoundsCommand.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

// The command line, the one file that sees the command-line library: the game's options and
// every tool subcommand, each running a function of its own file.
namespace {

// A web page cannot see a process exit code: hand it to the page (which shows it and lets a
// test read it). Desktop: the code is the process's.
int Exit(int code) {
#ifdef __EMSCRIPTEN__
    // kGameGoesOn is not a result, so the page is told nothing for it; a page that defines no
    // onGameExit is left alone.
    if (code != kGameGoesOn) EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, code);
#endif
    // kGameGoesOn never leaves as itself: the process returns 0 for it, and other codes pass
    // unchanged.
    return code == kGameGoesOn ? 0 : code;
}

// "1280x720" -> 1280, 720.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // The first x splits the text; a second one, as in 64x64x64, lands in the height part and
    // fails there.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // from_chars takes no leading space or plus sign, and stopping short of the end fails, so 720p
    // is refused. It writes out before the range test: 10x720 returns false with width already 10,
    // so a caller must not go on with the sizes after false.
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 64 && out <= 16384;
    };
    // The height is read only once the width has passed: "1280x" sets width and then fails on the
    // empty rest.
    return number(std::string_view(text).substr(0, x), width) && number(std::string_view(text).substr(x + 1), height);
}

// The parser writes into the Options fields during cli.parse, when this function has long
// returned. The callbacks hold copies of o, which keep those fields alive; exitCode is held by
// reference and must outlive the parse.
void AddSaveCommand(CLI::App& cli, int& exitCode) {
    struct Options {
        std::string file;
        std::string record;
        std::string in;
        std::string out;
    };
    auto o = std::make_shared<Options>();
    CLI::App* save = cli.add_subcommand("save", "Inspect and repair save files");
    // Plain "save" is a parse error: exactly one of show and write must follow it.
    save->require_subcommand(1);
    CLI::App* show = save->add_subcommand("show", "Print the record in a save file as JSON (binary or JSON files)");
    show->add_option("FILE", o->file, "The save file")->required();
    show->callback([o, &exitCode] { exitCode = RunSaveShow(o->file); });
    CLI::App* write = save->add_subcommand("write", "Write a record given as JSON into a save file of its format");
    // The name is checked while parsing, so RunSaveWrite is called only with one of these three.
    write->add_option("--record", o->record, "Data1 (currencies), Data2 (progress of a variant) or Data3 (levels)")
        ->required()
        ->check(CLI::IsMember({"Data1", "Data2", "Data3"}));
    write->add_option("IN", o->in, "The record as JSON, as `save show` prints it")->required();
    write->add_option("OUT", o->out, "The save file to write (replaced atomically)")->required();
    write->callback([o, &exitCode] { exitCode = RunSaveWrite(o->record, o->in, o->out); });
}

// Both options may be left out; they then reach RunSoundsCommand as empty strings.
void AddSoundsCommand(CLI::App& cli, int& exitCode) {
    struct Options {
        std::string wav;
        std::string assets;
    };
    auto o = std::make_shared<Options>();
    CLI::App* sounds = cli.add_subcommand("sounds", "Render every sound, print its length, peak and RMS");
    sounds->add_option("--wav", o->wav, "Also write each clip as a WAV file into this folder");
    sounds->add_option("--assets", o->assets, "The game's assets folder (else found as the game finds it)");
    sounds->callback([o, &exitCode] { exitCode = RunSoundsCommand(o->wav, o->assets); });
}

void AddLevelsGenerate(CLI::App& levels, int& exitCode) {
    struct Options {
        int variant = 0;
        std::uint64_t seed = 1;
        std::string out;
        // -1 stands for no --first given. The range check below looks only at typed values, so
        // this default gets by while a typed -1 is refused.
        int first = -1;
        std::vector<std::string> rerolls;
        int map = 0;
    };
    auto o = std::make_shared<Options>();
    auto* generate = levels.add_subcommand("generate", "Write the generated levels of a game's map from a seed");
    generate->add_option("--variant", o->variant, "The game, 0 or 1")->required()->check(CLI::Range(0, 1));
    generate->add_option("--map", o->map, "The map, 0..6 (default 0)")->check(CLI::Range(0, 6));
    generate->add_option("--seed", o->seed, "The seed; the same seed writes the same files")->required();
    generate->add_option("--out", o->out, "The game's data folder (assets/data/juego1)")->required();
    generate->add_option("--first", o->first, "First slot to write, 0..41 (else the one after the hand-made levels)")
        ->check(CLI::Range(0, 41));
    // Because rerolls is a vector, each SLOT:N adds an entry. The texts go to RunLevelsGenerate
    // unsplit, so their form is not checked here.
    generate->add_option("--reroll", o->rerolls, "SLOT:N: make that slot's level from its N-th roll (repeatable)");
    generate->callback(
        [&exitCode, o] { exitCode = RunLevelsGenerate(o->variant, o->map, o->seed, o->out, o->first, o->rerolls); });
}

void AddLevelsSolve(CLI::App& levels, int& exitCode) {
    // The options write straight into LevelsSolveOptions: one that is not typed keeps the value
    // the struct gives it, so the defaults quoted in the help texts must be kept in step with the
    // struct.
    auto o = std::make_shared<LevelsSolveOptions>();
    auto* solve = levels.add_subcommand("solve", "Search each level for a winning sequence of launches; write its replay");
    solve->add_option("--variant", o->variant, "The game, 0 or 1 (default: the first; both with --all)")
        ->check(CLI::Range(0, 1));
    // The pointers are kept for the rules between options: --level and --all refuse each other in
    // either order, and --map 2 without --all is a parse error. Giving neither --level nor --all
    // passes the parser.
    auto* level = solve->add_option("--level", o->level, "The level index, from 0")->check(CLI::NonNegativeNumber);
    auto* all = solve->add_flag("--all", o->all, "Every level of the catalogue")->excludes(level);
    solve->add_option("--map", o->map, "With --all: only this map's levels, from 0")->check(CLI::Range(0, 6))->needs(all);
    solve->add_option("--jobs", o->jobs, "Game processes at once (default: the machine's cores)")
        ->check(CLI::PositiveNumber);
    solve->add_option("--budget", o->budgetSeconds, "Search time per level, seconds (default 120)")
        ->check(CLI::PositiveNumber);
    solve->add_option("--beam", o->beam, "Best sequences carried from one launch to the next (default 2; 1 is greedy); doubled while time is left")
        ->check(CLI::Range(1, 8));
    solve->add_option("--min-stars", o->minStars, "Write a replay only for a win of this many stars (default 1)")
        ->check(CLI::Range(1, 3));
    solve->add_option("--seed", o->seed, "Seed of every run, recorded in the replay");
    solve->add_option("--assets", o->assetsDir, "The game's assets folder (else found as the game finds it)");
    solve->add_option("--replays", o->replaysDir, "Where replays go (default: the assets folder's replays/)");
    solve->callback([&exitCode, o] { exitCode = RunLevelsSolve(*o); });
}

void AddLevelsReplay(CLI::App& levels, int& exitCode) {
    auto o = std::make_shared<LevelsReplayOptions>();
    auto* replay = levels.add_subcommand("replay", "Play every recorded replay; exit 1 naming those that no longer win");
    replay->add_option("--variant", o->variant, "Only this game, 0 or 1 (default: both)")->check(CLI::Range(0, 1));
    // The flag changes nothing, as every replay is the default, but the parser still needs a place
    // to write it. The callback captures all just to keep that bool alive until the parse.
    auto all = std::make_shared<bool>(false);
    replay->add_flag("--all", *all, "Every recorded replay (the default)");
    replay->add_option("--jobs", o->jobs, "Game processes at once (default: the machine's cores)")
        ->check(CLI::PositiveNumber);
    replay->add_option("--assets", o->assetsDir, "The game's assets folder (else found as the game finds it)");
    replay->add_option("--replays", o->replaysDir, "Where the replays are (default: the assets folder's replays/)");
    auto* restart = replay->add_flag("--after-restart", o->afterRestart,
                                     "Play each replay after a restart (its first shot, restart, the whole replay): it "
                                     "must win, logging after the restart what its fresh start logged");
    // Typed without --after-restart this is a parse error, as there would be no restarted run to
    // compare with.
    replay->add_flag("--compare-fresh", o->compareFresh,
                     "With --after-restart: also play each fresh and compare the whole logs")
        ->needs(restart);
    replay->callback([&exitCode, o, all] { exitCode = RunLevelsReplay(*o); });
}

// Here --variant and --map narrow the sheet independently of each other, unlike in solve, where
// --map needs --all.
void AddLevelsSheet(CLI::App& levels, int& exitCode) {
    auto o = std::make_shared<LevelsSheetOptions>();
    auto* sheet = levels.add_subcommand("sheet", "One PNG with a thumbnail of every level's starting view");
    sheet->add_option("OUT", o->out, "The PNG to write")->required();
    sheet->add_option("--variant", o->variant, "Only this game, 0 or 1 (default: both)")->check(CLI::Range(0, 1));
    sheet->add_option("--map", o->map, "Only this map's levels, from 0 (default: every map)")->check(CLI::Range(0, 6));
    sheet->add_option("--jobs", o->jobs, "Game processes at once (default: the machine's cores)")
        ->check(CLI::PositiveNumber);
    sheet->add_option("--assets", o->assetsDir, "The game's assets folder (else found as the game finds it)");
    sheet->add_option("--replays", o->replaysDir, "Where the replays are (default: the assets folder's replays/)");
    sheet->callback([&exitCode, o] { exitCode = RunLevelsSheet(*o); });
}

void AddLevelsWatch(CLI::App& levels, int& exitCode) {
    // Separate from main's AppOptions: an option typed before "levels watch", such as
    // --fullscreen, fills main's copy and does not reach this run.
    auto o = std::make_shared<AppOptions>();
    auto window = std::make_shared<std::string>();
    auto* watch = levels.add_subcommand("watch", "Open a level and show its recorded three-star win, as the pause "
                                                 "panel's \"show me\" does; a tap or key gives the level back");
    watch->add_option("--variant", o->variant, "The game, 0 or 1 (default 0)")->check(CLI::Range(0, 1));
    watch->add_option("--level", o->level, "The level index, from 0")->required()->check(CLI::NonNegativeNumber);
    watch->add_flag("--headless", o->headless, "Without a window: play the showing to its end; exit 1 when it no "
                                               "longer wins");
    watch->add_option("--window", *window, "Window size in pixels, WxH (default 1280x720)");
    watch->add_option("--events", o->events, "Write the event log (JSON lines) to FILE, or - for standard output");
    watch->add_option("--data-dir", o->dataDir, "Folder for saves and preferences (nothing is written to it)");
    watch->add_option("--assets", o->assetsDir, "The game's assets folder (else found as the game finds it)");
    // The game runs inside this callback, so cli.parse returns only after RunGame has.
    watch->callback([&exitCode, o, window] {
        // Without --window the width and height that AppOptions starts with stand.
        if (!window->empty() && !ParseWindowSize(*window, o->width, o->height)) {
            std::fprintf(stderr, "plumazo levels watch: --window %s: expected WxH between 64 and 16384\n",
                         window->c_str());
            // The 2 reaches main through toolCode, which keeps it from going on to start the game.
            exitCode = 2;
            return;
        }
        o->watch = true;
        // The level and variant go with a scene, as main's help for --level and --variant says, so
        // the scene is set here.
        o->scene = "Juego";
        // Range(0, 1) refuses a typed negative, so a negative can only be an unset default; it
        // becomes the 0 that the help promises.
        o->variant = std::max(o->variant, 0);
        const int code = RunGame(*o);
        // main starts the game when toolCode is below 0. Turning kGameGoesOn into 0 makes sure
        // that the showing is not followed by a second game, whatever that constant's own value.
        exitCode = code == kGameGoesOn ? 0 : code;
    });
}

void AddLevelsCommand(CLI::App& cli, int& exitCode) {
    auto* levels = cli.add_subcommand("levels", "Tools for the level catalogues");
    levels->require_subcommand(1);
    auto* check = levels->add_subcommand("check", "Report every fault of the level catalogues and the game's content; exit 2 when any");
    // -1 means that no single variant was asked for; it goes to RunLevelsCheck as it is. Like the
    // assets text, it is shared so that it lives until the parse.
    auto variant = std::make_shared<int>(-1);
    auto assets = std::make_shared<std::string>();
    check->add_option("--variant", *variant, "Check this game variant only, 0 or 1")->check(CLI::Range(0, 1));
    check->add_option("--assets", *assets, "The game's assets folder (else found as the game finds it)");
    check->callback([&exitCode, variant, assets] { exitCode = RunLevelsCheck(*assets, *variant); });
    // These get the levels subcommand and not cli, so their commands are typed after it, as in
    // "plumazo levels generate".
    AddLevelsGenerate(*levels, exitCode);
    AddLevelsSolve(*levels, exitCode);
    AddLevelsReplay(*levels, exitCode);
    AddLevelsSheet(*levels, exitCode);
    AddLevelsWatch(*levels, exitCode);
}

// The tool subcommands (saves, levels, sounds); each callback sets exitCode.
void AddToolCommands(CLI::App& cli, int& exitCode) {
    // These calls only register; a tool runs later, when cli.parse fires its callback.
    AddSaveCommand(cli, exitCode);
    AddLevelsCommand(cli, exitCode);
    AddSoundsCommand(cli, exitCode);
}

// A number in [low, high] (low itself only when `withLow`): "nan" and "inf" parse as numbers
// but would make a run that never ends or never advances.
CLI::Validator Finite(double low, double high, bool withLow) {
    // The parser takes an empty string from a validator as a pass and other text as the error to
    // show. The bounds are captured by value because the lambda outlives this call.
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            double v = 0.0;
            try {
                size_t used = 0;
                // stod stops at the first character it cannot use and says how far it got: for
                // "0.5s" used is 3 of 4, so the text is refused. Text without a number, or with
                // one too large for a double, throws and is refused in the catch.
                v = std::stod(text, &used);
                if (used != text.size()) return "not a number: " + text;
            } catch (const std::exception&) {
                return "not a number: " + text;
            }
            // Comparisons with nan are false, so without isfinite it would slip through the range
            // tests. For --frame-dt, made with (0.0, 1.0, false), 0 is refused as outside (0, 1]
            // and 1 passes; for --max-seconds, made with true, 0 passes.
            if (!std::isfinite(v) || v > high || v < low || (!withLow && v == low))
                return fmt::format("{} is outside {}{:g}, {:g}]", text, withLow ? "[" : "(", low, high);
            return {};
        },
        "NUMBER");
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
    cli.add_option("--frame-dt", o.frameSeconds, "Headless frame time in seconds (default 1/60)")
        ->check(Finite(0.0, 1.0, false));
    cli.add_option("--max-seconds", o.maxSeconds, "End the run after this many seconds of unscaled game time")
        ->check(Finite(0.0, 1e9, true));
    cli.add_option("--script", o.script, "Headless input script: one JSON step per line (see docs/script.md)")
        ->check(CLI::ExistingFile);
    cli.add_option("--events", o.events, "Write the event log (JSON lines) to FILE, or - for standard output");
    // Kept so that main can ask after the parse whether --seed was typed, which the value alone
    // cannot show.
    auto* seed = cli.add_option("--seed", o.seed, "Seed of every random draw, for repeatable runs");
    cli.add_option("--scene", o.scene, "After start-up, go to this scene (index or name; see --list-scenes)");
    cli.add_option("--variant", o.variant, "With --scene: the game variant, 0 or 1")->check(CLI::Range(0, 1));
    cli.add_option("--level", o.level, "With --scene: the level index, from 0")->check(CLI::NonNegativeNumber);
    cli.add_flag("--list-scenes", o.listScenes, "Print each scene's index and name, then exit");
    cli.add_option("--data-dir", o.dataDir, "Folder for saves and preferences (else $PLUMAZO_DATA_DIR, else the user's)");
    cli.add_option("--assets", o.assetsDir, "The game's assets folder (else $PLUMAZO_ASSETS, else found beside the game)");
    cli.add_option("--log-level", o.logLevel, "Log level on standard error")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));
    // The tools' way to play many headless runs on one start (RunServer); not for players.
    std::string runs;
    int runJobs = 1;
    // An empty group name hides an option from --help while it still parses; --jobs below does the
    // same.
    cli.add_option("--runs", runs, "Headless: play each run of FILE (JSON lines) on one start, printing INDEX CODE as each ends")
        ->check(CLI::ExistingFile)
        ->group("");
    cli.add_option("--jobs", runJobs, "With --runs: runs at once")->check(CLI::PositiveNumber)->group("");
    cli.footer("Exit codes: 0 done, 1 internal failure, 2 bad command line, script or content, 3 an `until` step timed out.");

    // Stays -1 when no tool ran, so a callback must write 0 or more to be noticed. It is declared
    // before the parse because the callbacks hold a reference to it.
    int toolCode = -1;
    AddToolCommands(cli, toolCode);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too, with code 0; cli.exit prints their text or
        // the error message. Its various error codes are folded into the 2 that the footer lists
        // for a bad command line.
        const int code = cli.exit(e);
        return Exit(code == 0 ? 0 : 2);
    }
    // The tool has finished by now. This test must stay ahead of the steps below, or the game
    // would start after it.
    if (toolCode >= 0) return Exit(toolCode);
    // Counts the typing, not the value: a typed seed equal to the default is still a given one.
    o.seedGiven = seed->count() > 0;
    // The size is settled before either start below, so a bad --window ends a --runs batch as well
    // as a plain game.
    if (!window.empty()) {
        if (!ParseWindowSize(window, o.width, o.height)) {
            std::fprintf(stderr, "plumazo: --window %s: expected WxH between 64 and 16384, for example 1280x720\n",
                         window.c_str());
            return Exit(2);
        }
    }
    // With --runs the single game below is not started; Serve gets the same options and the number
    // of runs at once.
    if (!runs.empty()) return Exit(RunServer::Serve(o, runs, runJobs));
    return Exit(RunGame(o));
}
