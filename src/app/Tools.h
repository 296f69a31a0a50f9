#pragma once

namespace CLI {
class App;
}

// Adds the tool subcommands (saves, levels) to the command line. When one runs, its exit code
// lands in `exitCode` (left at -1 when the game itself is to run).
void AddToolCommands(CLI::App& cli, int& exitCode);
