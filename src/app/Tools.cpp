#include "app/Tools.h"

#include <CLI/CLI.hpp>

#include "app/SaveCommand.h"

void AddToolCommands(CLI::App& cli, int& exitCode) {
    // Each tool adds its subcommand here with a callback that sets exitCode.
    AddSaveCommand(cli, exitCode);
}
