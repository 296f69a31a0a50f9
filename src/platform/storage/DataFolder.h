#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace engine {

// Where saves and preferences live: the given folder (--data-dir), else the folder named by the
// environment variable `environmentVariable`, else the platform's per-user preference folder of
// the game called `gameName`. Resolve fails only when no folder can be named; whether saves can
// be written there is CannotWrite's to say, at start-up, so the game can be played without saving
// from a read-only or full folder.
class DataFolder {
public:
    static Result<std::filesystem::path> Resolve(const std::string& explicitFolder, const char* environmentVariable,
                                                 const std::string& gameName);
    // Why `folder` cannot take saves (it cannot be created, or a probe file cannot be written
    // there: read-only, full); empty when it can. Leaves nothing behind either way.
    static std::string CannotWrite(const std::filesystem::path& folder);
};

}  // namespace engine
