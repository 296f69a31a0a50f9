#include "app/Tools.h"

#include <CLI/CLI.hpp>

#include "app/LevelsCheck.h"
#include "app/LevelsGenerate.h"
#include "app/SaveCommand.h"
#include "app/SoundsCommand.h"

namespace {

void AddLevelsGenerate(CLI::App& levels, int& exitCode) {
    struct Options {
        int variant = 0;
        std::uint64_t seed = 1;
        std::string out;
        int first = -1;
    };
    auto o = std::make_shared<Options>();
    auto* generate = levels.add_subcommand("generate", "Write the generated levels of a game's map from a seed");
    generate->add_option("--variant", o->variant, "The game, 0 or 1")->required()->check(CLI::Range(0, 1));
    generate->add_option("--seed", o->seed, "The seed; the same seed writes the same files")->required();
    generate->add_option("--out", o->out, "The game's data folder (assets/data/juego1)")->required();
    generate->add_option("--first", o->first, "First slot to write, 0..41 (else the one after the hand-made levels)")
        ->check(CLI::Range(0, 41));
    generate->callback([&exitCode, o] { exitCode = RunLevelsGenerate(o->variant, o->seed, o->out, o->first); });
}

void AddLevelsCommand(CLI::App& cli, int& exitCode) {
    auto* levels = cli.add_subcommand("levels", "Tools for the level catalogues");
    levels->require_subcommand(1);
    auto* check = levels->add_subcommand("check", "Report every fault of the level catalogues; exit 1 when any");
    auto variant = std::make_shared<int>(-1);
    auto assets = std::make_shared<std::string>();
    check->add_option("--variant", *variant, "Check this game variant only, 0 or 1")->check(CLI::Range(0, 1));
    check->add_option("--assets", *assets, "The game's assets folder (else found as the game finds it)");
    check->callback([&exitCode, variant, assets] { exitCode = RunLevelsCheck(*assets, *variant); });
    AddLevelsGenerate(*levels, exitCode);
}

}  // namespace

void AddToolCommands(CLI::App& cli, int& exitCode) {
    // Each tool adds its subcommand here with a callback that sets exitCode.
    AddSaveCommand(cli, exitCode);
    AddLevelsCommand(cli, exitCode);
    AddSoundsCommand(cli, exitCode);
}
