/*
 * Joins save paths as text and says in words what is wrong with a proposed file name.
 * SaveFileNameFault returns the first fault it meets, or an empty string when it finds none.
 */
#include "persistence/SavePaths.h"

std::string SavePath(const std::filesystem::path& dataDir, std::string_view fileName) {
    return dataDir.string() + "/" + std::string(fileName);
}

namespace {

// "'name'" built by appending: GCC 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string QuotedSaveName(std::string_view fileName) {
    std::string quoted = "'";
    quoted.append(fileName).append("'");
    return quoted;
}

}  // namespace

std::string SaveFileNameFault(std::string_view fileName) {
    if (fileName.empty()) return "empty";
    if (fileName.size() > 255) return "longer than 255 bytes";
    if (fileName == "." || fileName == "..") return QuotedSaveName(fileName) + " is not a file name";
    for (const char c : fileName) {
        if (c == '/' || c == '\\') return QuotedSaveName(fileName) + " has a folder part; a save is a file of the data folder";
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character without the cast.
        if (static_cast<unsigned char>(c) < 0x20) return "holds a control character";
    }
    return {};
}
