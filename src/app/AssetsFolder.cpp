/*
 * Looks for the assets folder in a fixed order of places and takes the first that contains a data
 * directory.
 */
#include "app/AssetsFolder.h"

#include <cstdlib>

#include "platform/system/Platform.h"

namespace {

bool IsAssets(const std::filesystem::path& folder) {
    // With an error code, a missing or unreadable path counts as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(folder / "data", ec);
}

}  // namespace

engine::Result<std::filesystem::path> FindAssetsFolder(const std::string& explicitFolder) {
    using R = engine::Result<std::filesystem::path>;
    if (!explicitFolder.empty()) {
        if (IsAssets(explicitFolder)) return std::filesystem::path(explicitFolder);
        // A folder that was named but does not fit ends the search, so the game never runs quietly
        // on other data than was asked for.
        return R::Failure("--assets " + explicitFolder + ": not an assets folder (it has no data/ folder)");
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("PLUMAZO_ASSETS"); env && *env) {
        if (IsAssets(env)) return std::filesystem::path(env);
        return R::Failure(std::string("PLUMAZO_ASSETS=") + env + ": not an assets folder (it has no data/ folder)");
    }
    if (const std::filesystem::path exe = engine::ExecutableFolder(); !exe.empty()) {
        for (const auto& candidate : {exe / "assets", exe.parent_path().parent_path() / "assets"})
            if (IsAssets(candidate)) return candidate;
    }
    if (IsAssets(PLUMAZO_SOURCE_ASSETS)) return std::filesystem::path(PLUMAZO_SOURCE_ASSETS);
    return R::Failure("cannot find the game's assets folder; give it with --assets DIR");
}
