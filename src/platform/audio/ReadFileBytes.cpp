/*
 * Reads a file through Files::ReadAll and turns its Result into an optional, moving the bytes out.
 */
#include "platform/audio/ReadFileBytes.h"

#include "platform/storage/Files.h"

namespace engine {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    Result<std::string> bytes = Files::ReadAll(file);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

}  // namespace engine
