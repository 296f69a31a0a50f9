#pragma once

#include <string>
#include <string_view>

// The full path of a save file: the persistent data folder, "/", the file name, by plain
// concatenation (the names are authored, the shared one is "Datos1.json").
std::string SavePath(std::string_view fileName);
