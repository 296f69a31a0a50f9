#include "persistence/SavePaths.h"

std::string SavePath(const std::filesystem::path& dataDir, std::string_view fileName) {
    return dataDir.string() + "/" + std::string(fileName);
}

std::string SaveFileNameFault(std::string_view fileName) {
    if (fileName.empty()) return "empty";
    if (fileName.size() > 255) return "longer than 255 bytes";
    if (fileName == "." || fileName == "..") return "'" + std::string(fileName) + "' is not a file name";
    for (const char c : fileName) {
        if (c == '/' || c == '\\') return "'" + std::string(fileName) + "' has a folder part; a save is a file of the data folder";
        if (static_cast<unsigned char>(c) < 0x20) return "holds a control character";
    }
    return {};
}
