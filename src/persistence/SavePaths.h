#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The full path of a save file: the persistent data folder (the engine's dataDir), "/", the
// file name, by plain concatenation (the names are authored, the shared one is "Datos1.json").
std::string SavePath(const std::filesystem::path& dataDir, std::string_view fileName);

// Why `fileName` (authored in a record's asset) cannot name a save file: it must be a plain
// file name of the data folder, with no folder part ("/" or "\"), not "." or "..", without
// control characters and at most 255 bytes. Empty when it can.
std::string SaveFileNameFault(std::string_view fileName);
