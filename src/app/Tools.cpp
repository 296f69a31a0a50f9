#include "app/Tools.h"

#include <CLI/CLI.hpp>

#include "app/LevelsCheck.h"
#include "app/SaveCommand.h"
#include "app/SoundsCommand.h"

namespace {

void AddLevelsCommand(CLI::App& cli, int& exitCode) {
    auto* levels = cli.add_subcommand("levels", "Tools for the level catalogues");
    levels->require_subcommand(1);
    auto* check = levels->add_subcommand("check", "Report every fault of the level catalogues; exit 1 when any");
    auto variant = std::make_shared<int>(-1);
    auto assets = std::make_shared<std::string>();
    check->add_option("--variant", *variant, "Check this game variant only, 0 or 1")->check(CLI::Range(0, 1));
    check->add_option("--assets", *assets, "The game's assets folder (else found as the game finds it)");
    check->callback([&exitCode, variant, assets] { exitCode = RunLevelsCheck(*assets, *variant); });
}

}  // namespace

void AddToolCommands(CLI::App& cli, int& exitCode) {
    // Each tool adds its subcommand here with a callback that sets exitCode.
    AddSaveCommand(cli, exitCode);
    AddLevelsCommand(cli, exitCode);
    AddSoundsCommand(cli, exitCode);
}
