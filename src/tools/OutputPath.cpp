/*
 * Tests the path itself first, giving each obstacle its own message, then lets a shared probe
 * settle the question by really writing in the folder.
 */
#include "tools/OutputPath.h"

#include <unistd.h>

#include "platform/storage/Files.h"

namespace {

// A bare name such as `out.png` has an empty parent, which is_directory would reject, so it
// becomes the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// A probe file written and removed: the only sure test of a folder (permissions, a read-only
// mount, a full disk).
std::string Probe(const std::filesystem::path& folder) {
    // The process id keeps tools probing the same folder at once from removing each other's file.
    const std::filesystem::path probe = folder / (".plumazo-write-test-" + std::to_string(::getpid()));
    const engine::Status written = engine::Files::WriteAtomic(probe, "ok");
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return written ? std::string() : folder.string() + ": cannot be written: " + written.error();
}

}  // namespace

std::string OutputPath::CannotWriteFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path folder = FolderOf(file);
    if (!std::filesystem::is_directory(folder, ec)) return file.string() + ": no folder " + folder.string();
    if (std::filesystem::is_directory(file, ec)) return file.string() + ": is a folder, not a file";
    // A file that does not exist yet passes on, since access would fail for it too; the probe
    // decides.
    if (std::filesystem::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
        return file.string() + ": the file is read-only";
    return Probe(folder);
}

std::string OutputPath::CannotWriteIn(const std::filesystem::path& folder) {
    if (const engine::Status made = engine::Files::EnsureFolder(folder); !made)
        return folder.string() + ": cannot be made: " + made.error();
    return Probe(folder);
}
