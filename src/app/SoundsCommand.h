#pragma once

namespace CLI {
class App;
}

// `plumazo sounds [--wav DIR] [--assets DIR]`: every sound's channels, length, peak and RMS,
// and with --wav each clip as a WAV file. The exit code lands in `exitCode`: 0 all good, 1 a
// sound that does not load, clips or is too faint, 2 no assets folder or an unwritable WAV.
void AddSoundsCommand(CLI::App& cli, int& exitCode);
