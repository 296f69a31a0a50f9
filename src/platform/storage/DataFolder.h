#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace engine {

// Where saves and preferences live: the given folder (--data-dir), else $PLUMAZO_DATA_DIR, else
// the per-user preference folder of the platform. The folder is created if needed and checked
// for writing, so a problem shows at start-up with its path rather than at the first save.
class DataFolder {
public:
    static Result<std::filesystem::path> Resolve(const std::string& explicitFolder);
};

}  // namespace engine
