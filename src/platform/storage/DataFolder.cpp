/*
 * Takes the first folder source that is given, then proves it usable by creating it and writing a
 * probe file; a failure returns a message instead of trying the next source.
 */
#include "platform/storage/DataFolder.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/storage/Files.h"

namespace engine {

Result<std::filesystem::path> DataFolder::Resolve(const std::string& explicitFolder, const char* environmentVariable,
                                                  const std::string& gameName) {
    std::filesystem::path folder;
    // An empty argument or an empty variable counts as not given.
    if (!explicitFolder.empty()) {
        folder = explicitFolder;
    } else if (const char* env = std::getenv(environmentVariable); env && *env) {
        folder = env;
    } else {
        char* pref = SDL_GetPrefPath(gameName.c_str(), gameName.c_str());
        if (!pref) return Result<std::filesystem::path>::Failure(std::string("no per-user data folder: ") + SDL_GetError());
        // SDL owns the allocation, so the path copies the text before SDL_free.
        folder = pref;
        SDL_free(pref);
    }
    if (Status made = Files::EnsureFolder(folder); !made) return Result<std::filesystem::path>::Failure(made.error());
    const std::filesystem::path probe = folder / ".write-test";
    if (Status written = Files::WriteAtomic(probe, "ok"); !written) {
        return Result<std::filesystem::path>::Failure("the data folder " + folder.string() +
                                                      " cannot be written: " + written.error());
    }
    // With an error_code remove does not throw: a probe that cannot be deleted stays behind and
    // the folder is still accepted.
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return folder;
}

}  // namespace engine
