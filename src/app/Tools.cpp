#include "app/Tools.h"

#include <CLI/CLI.hpp>

void AddToolCommands(CLI::App& cli, int& exitCode) {
    // Each tool adds its subcommand here with a callback that sets exitCode.
    (void)cli;
    (void)exitCode;
}
