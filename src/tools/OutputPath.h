#pragma once

#include <filesystem>
#include <string>

// Whether a tool can write where it was told to, asked before the long work rather than found
// out after it: a sheet of every level or a night of solving is lost to a mistyped folder.
class OutputPath {
public:
    // Why `file` cannot be written (its folder is missing or read-only, or it is a folder or a
    // read-only file); empty when it can. Leaves nothing behind; an existing file is untouched.
    static std::string CannotWriteFile(const std::filesystem::path& file);
    // Why files cannot be written in `folder`, after creating it (and its parents) if needed;
    // empty when they can. Leaves nothing behind but the folder.
    static std::string CannotWriteIn(const std::filesystem::path& folder);
};
