#pragma once

#include <string>

// `plumazo sounds [--wav DIR] [--assets DIR]`: every sound's channels, length, peak and RMS,
// and with a `wav` folder each clip as a WAV file. The exit code: 0 all good, 1 a sound that
// does not load, clips or is too faint, 2 no assets folder or an unwritable WAV.
int RunSoundsCommand(const std::string& wav, const std::string& assetsDir);
