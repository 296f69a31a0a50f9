#include "persistence/SavePaths.h"

std::string SavePath(const std::filesystem::path& dataDir, std::string_view fileName) {
    return dataDir.string() + "/" + std::string(fileName);
}
