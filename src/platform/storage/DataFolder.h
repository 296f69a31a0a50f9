#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace engine {

// Where saves and preferences live: the given folder (--data-dir), else the folder named by the
// environment variable `environmentVariable`, else the platform's per-user preference folder of
// the game called `gameName`. The folder is created if needed and checked for writing, so a
// problem shows at start-up with its path rather than at the first save.
class DataFolder {
public:
    static Result<std::filesystem::path> Resolve(const std::string& explicitFolder, const char* environmentVariable,
                                                 const std::string& gameName);
};

}  // namespace engine
