#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole content of a file, or nullopt when it cannot be opened or read. The audio
// loaders read through this one function, which goes through the engine's Files like every
// other read of the game.
[[nodiscard]] std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

}  // namespace engine
