#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "platform/core/Result.h"

namespace engine {

// Every file the game reads or writes goes through here.
//
// Writes are atomic: the bytes go to a temporary file in the same folder, are flushed to the
// disk, and the temporary file is renamed over the target. A crash or power loss at any point
// leaves either the old file or the new one, never a torn one.
class Files {
public:
    static Result<std::string> ReadAll(const std::filesystem::path& path);
    static Status WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    static Status WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and its parents; fine when it exists.
    static Status EnsureFolder(const std::filesystem::path& folder);
    // Removes the temporary files WriteAtomic left in `folder` when a process was killed before
    // its rename ("<name>.tmp<pid>" of a process that no longer runs); the names removed.
    static std::vector<std::string> RemoveStaleTemporaries(const std::filesystem::path& folder);
    // Copies a file over another atomically (keeping a damaged save aside, for one).
    static Status CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

    // Tests only: called after the temporary file is complete and before the rename; returning
    // false aborts the write there, as a crash would.
    static void SetBeforeRenameHook(std::function<bool(const std::filesystem::path& temporary)> hook);
};

}  // namespace engine
