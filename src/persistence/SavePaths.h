#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The full path of a save file: the persistent data folder (the engine's dataDir), "/", the
// file name, by plain concatenation (the names are authored, the shared one is "Datos1.json").
std::string SavePath(const std::filesystem::path& dataDir, std::string_view fileName);
