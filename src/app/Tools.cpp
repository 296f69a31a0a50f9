/*
 * Builds the command-line tree of the tools: one function for each levels subcommand, gathered
 * under "levels", beside the save and sounds commands. Building it runs no tool. Parsing later
 * fills the bound options, checks them, and then calls the chosen subcommand's callback, which
 * runs the tool and stores its result in exitCode. Options live in shared pointers captured by
 * those callbacks, since the functions here return before the parse, and the caller's exitCode
 * must stay alive until the parse is over.
 */
#include "app/Tools.h"

#include <CLI/CLI.hpp>

#include "app/LevelsCheck.h"
#include "app/LevelsGenerate.h"
#include "app/LevelsReplay.h"
#include "app/LevelsSheet.h"
#include "app/LevelsSolve.h"
#include "app/SaveCommand.h"
#include "app/SoundsCommand.h"

namespace {

void AddLevelsGenerate(CLI::App& levels, int& exitCode) {
    struct Options {
        int variant = 0;
        std::uint64_t seed = 1;
        std::string out;
        // -1 stands for "not given". The range check below applies only to a value typed by the
        // user, so -1 cannot be entered and stays distinct from slot 0.
        int first = -1;
        std::vector<std::string> rerolls;
    };
    // The parser keeps references to these fields and the callback keeps the object alive. A plain
    // local would be gone by the time the command line is read.
    auto o = std::make_shared<Options>();
    auto* generate = levels.add_subcommand("generate", "Write the generated levels of a game's map from a seed");
    // A missing required option or a value outside its range makes the parse throw before the
    // callback runs, so RunLevelsGenerate sees only a variant of 0 or 1.
    generate->add_option("--variant", o->variant, "The game, 0 or 1")->required()->check(CLI::Range(0, 1));
    generate->add_option("--seed", o->seed, "The seed; the same seed writes the same files")->required();
    generate->add_option("--out", o->out, "The game's data folder (assets/data/juego1)")->required();
    generate->add_option("--first", o->first, "First slot to write, 0..41 (else the one after the hand-made levels)")
        ->check(CLI::Range(0, 41));
    generate->add_option("--reroll", o->rerolls, "SLOT:N: make that slot's level from its N-th roll (repeatable)");
    generate->callback(
        [&exitCode, o] { exitCode = RunLevelsGenerate(o->variant, o->seed, o->out, o->first, o->rerolls); });
}

void AddLevelsSolve(CLI::App& levels, int& exitCode) {
    auto o = std::make_shared<LevelsSolveOptions>();
    auto* solve = levels.add_subcommand("solve", "Search each level for a winning sequence of launches; write its replay");
    solve->add_option("--variant", o->variant, "The game, 0 or 1 (default: the first; both with --all)")
        ->check(CLI::Range(0, 1));
    auto* level = solve->add_option("--level", o->level, "The level index, from 0")->check(CLI::NonNegativeNumber);
    // Giving both --all and --level is a command-line error, so the solver does not have to choose
    // between them.
    solve->add_flag("--all", o->all, "Every level of the catalogue")->excludes(level);
    solve->add_option("--jobs", o->jobs, "Game processes at once (default: the machine's cores)")
        ->check(CLI::PositiveNumber);
    solve->add_option("--budget", o->budgetSeconds, "Search time per level, seconds (default 120)")
        ->check(CLI::PositiveNumber);
    // Values outside 1 to 8 are refused at the parse. The limit covers only the starting width,
    // which the search may then double.
    solve->add_option("--beam", o->beam, "Best sequences carried from one launch to the next (default 2; 1 is greedy); doubled while time is left")
        ->check(CLI::Range(1, 8));
    solve->add_option("--min-stars", o->minStars, "Write a replay only for a win of this many stars (default 1)")
        ->check(CLI::Range(1, 3));
    solve->add_option("--seed", o->seed, "Seed of every run, recorded in the replay");
    solve->add_option("--assets", o->assetsDir, "The game's assets folder (else found as the game finds it)");
    solve->add_option("--replays", o->replaysDir, "Where replays go (default: the assets folder's replays/)");
    // The whole options object is passed on. An option left out keeps the default set in
    // LevelsSolveOptions, so the defaults quoted in the help texts above must be kept in step with
    // that type.
    solve->callback([&exitCode, o] { exitCode = RunLevelsSolve(*o); });
}

void AddLevelsReplay(CLI::App& levels, int& exitCode) {
    auto o = std::make_shared<LevelsReplayOptions>();
    auto* replay = levels.add_subcommand("replay", "Play every recorded replay; exit 1 naming those that no longer win");
    replay->add_option("--variant", o->variant, "Only this game, 0 or 1 (default: both)")->check(CLI::Range(0, 1));
    // Replaying everything is what happens without the flag too, so the value is not passed on.
    // The callback still captures the pointer, because the parser writes to this bool during the
    // parse and it must exist until then.
    auto all = std::make_shared<bool>(false);
    replay->add_flag("--all", *all, "Every recorded replay (the default)");
    replay->add_option("--jobs", o->jobs, "Game processes at once (default: the machine's cores)")
        ->check(CLI::PositiveNumber);
    replay->add_option("--assets", o->assetsDir, "The game's assets folder (else found as the game finds it)");
    replay->add_option("--replays", o->replaysDir, "Where the replays are (default: the assets folder's replays/)");
    replay->callback([&exitCode, o, all] { exitCode = RunLevelsReplay(*o); });
}

void AddLevelsSheet(CLI::App& levels, int& exitCode) {
    auto o = std::make_shared<LevelsSheetOptions>();
    auto* sheet = levels.add_subcommand("sheet", "One PNG with a thumbnail of every level's starting view");
    // A name without dashes makes this a positional argument: `levels sheet out.png`.
    sheet->add_option("OUT", o->out, "The PNG to write")->required();
    sheet->add_option("--variant", o->variant, "Only this game, 0 or 1 (default: both)")->check(CLI::Range(0, 1));
    sheet->add_option("--jobs", o->jobs, "Game processes at once (default: the machine's cores)")
        ->check(CLI::PositiveNumber);
    sheet->add_option("--assets", o->assetsDir, "The game's assets folder (else found as the game finds it)");
    sheet->callback([&exitCode, o] { exitCode = RunLevelsSheet(*o); });
}

void AddLevelsCommand(CLI::App& cli, int& exitCode) {
    auto* levels = cli.add_subcommand("levels", "Tools for the level catalogues");
    // `levels` does nothing by itself, so leaving out its subcommand is a parse error instead of a
    // silent success.
    levels->require_subcommand(1);
    auto* check = levels->add_subcommand("check", "Report every fault of the level catalogues; exit 1 when any");
    // -1 again means that no variant was chosen, and it reaches RunLevelsCheck as it is.
    auto variant = std::make_shared<int>(-1);
    auto assets = std::make_shared<std::string>();
    check->add_option("--variant", *variant, "Check this game variant only, 0 or 1")->check(CLI::Range(0, 1));
    check->add_option("--assets", *assets, "The game's assets folder (else found as the game finds it)");
    check->callback([&exitCode, variant, assets] { exitCode = RunLevelsCheck(*assets, *variant); });
    // These attach to `levels` rather than to `cli`, which makes them `levels generate` and so on,
    // and counts them towards the one subcommand required above.
    AddLevelsGenerate(*levels, exitCode);
    AddLevelsSolve(*levels, exitCode);
    AddLevelsReplay(*levels, exitCode);
    AddLevelsSheet(*levels, exitCode);
}

}  // namespace

void AddToolCommands(CLI::App& cli, int& exitCode) {
    // Each tool adds its subcommand here with a callback that sets exitCode.
    AddSaveCommand(cli, exitCode);
    AddLevelsCommand(cli, exitCode);
    AddSoundsCommand(cli, exitCode);
}
