#pragma once

namespace CLI {
class App;
}

// `plumazo save show FILE` and `plumazo save write --record Data1|Data2|Data3 IN.json OUT`:
// inspect and repair save files. The exit code lands in `exitCode`: 0 done, 2 a bad command
// line or an unreadable file, 1 the output could not be written.
void AddSaveCommand(CLI::App& cli, int& exitCode);
