#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole content of a file, or nullopt when it cannot be opened or read. The audio
// loaders read through this one function only, so it can be pointed at the engine's asset
// reader (or an archive on a phone) in one place.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

}  // namespace engine
