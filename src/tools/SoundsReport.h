#pragma once

#include <cstdio>
#include <filesystem>

// `plumazo sounds`: loads every sound of the game the way start-up does and prints, per clip,
// its channels, length, peak and RMS. With a WAV folder it also writes each clip there, to
// listen to outside the game.
struct SoundsReportDef {
    std::filesystem::path soundsFolder;  // assets/sounds
    std::filesystem::path wavFolder;     // empty: write no files
    double quietestRms = -40.0;          // dBFS: a clip quieter than this on average is too faint
};

// 0 when every file loads and every clip sits between the quietest RMS and a peak below
// 0 dBFS; 1 when one does not (each named on err); 2 when a WAV file cannot be written.
int RunSoundsReport(const SoundsReportDef& def, std::FILE* out, std::FILE* err);
