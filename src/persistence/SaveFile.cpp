/*
 * Moves save bytes to and from disk for all records and logs how each load or save went. Loading
 * gives nothing when the file is missing, unreadable or undecodable; in the last two cases it
 * first tries to keep a numbered copy beside the original. Saving passes two static switches, held
 * and then saving off, before the atomic write. Both are shared by all records, so setting one
 * affects every later save.
 */
#include "persistence/SaveFile.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "platform/core/EventLog.h"
#include "platform/storage/Files.h"

namespace {

std::string FileName(const std::filesystem::path& path) { return path.filename().string(); }

// The n-th damaged copy of `path` (from 1): "<path>.damaged", then "<path>.damaged.2", ...
std::filesystem::path DamagedCopy(const std::filesystem::path& path, int n) {
    return n == 1 ? path.string() + ".damaged" : path.string() + ".damaged." + std::to_string(n);
}

// Whether a damaged copy with these very bytes was already kept: a damaged file that no save
// has replaced yet is found again at the next start, and one copy of it is enough.
bool AlreadyKept(const std::filesystem::path& path, const std::string& bytes) {
    // Stops at the first free number: with ".damaged" and ".damaged.2" on disk it compares both
    // and ends at ".damaged.3". A copy that cannot be read counts as different.
    for (int n = 1;; ++n) {
        const std::filesystem::path aside = DamagedCopy(path, n);
        if (!engine::Files::Exists(aside)) return false;
        auto kept = engine::Files::ReadAll(aside);
        if (kept && *kept == bytes) return true;
    }
}

}  // namespace

std::optional<std::string> SaveFile::Read(std::string_view record, const std::filesystem::path& path) {
    const bool found = engine::Files::Exists(path);
    // Logged before the bytes are read, so a damaged file gives `load` with found true and then
    // `save_damaged`.
    engine::LogEvent("load", {{"record", record}, {"file", FileName(path)}, {"found", found}});
    if (!found) return std::nullopt;
    auto bytes = engine::Files::ReadAll(path);
    if (!bytes) {
        SetAside(record, path, bytes.error());
        return std::nullopt;
    }
    return std::move(*bytes);
}

std::filesystem::path SaveFile::DamagedName(const std::filesystem::path& path) {
    int n = 1;
    while (engine::Files::Exists(DamagedCopy(path, n))) ++n;
    return DamagedCopy(path, n);
}

// Has no failure to return: a copy that cannot be made only changes the text of the warning, and
// the caller still starts from new-save values.
void SaveFile::SetAside(std::string_view record, const std::filesystem::path& path, const std::string& reason) {
    std::string kept = "not kept";
    // Read again here because callers pass only a reason. If this read fails there is nothing to
    // compare, and the copy is tried all the same.
    auto bytes = engine::Files::ReadAll(path);
    if (!sinGuardar_.empty()) {
        kept = "not kept (saving is off)";
    } else if (bytes && AlreadyKept(path, *bytes)) {
        kept = "already kept";
    } else {
        const std::filesystem::path aside = DamagedName(path);
        // A copy, not a move: the original stays under its own name until a later save replaces
        // it.
        engine::Status copied = engine::Files::CopyAtomic(path, aside);
        kept = copied ? "kept as " + FileName(aside) : "could not keep a copy: " + copied.error();
    }
    spdlog::warn("save {} ({}): {}; {}; starting from new-save values", record, path.string(), reason, kept);
    engine::LogEvent("save_damaged", {{"record", record}, {"file", FileName(path)}, {"reason", reason}});
}

engine::Status SaveFile::Save(std::string_view record, const std::filesystem::path& path, std::string_view bytes) {
    // Tested before the saving-off reason, so with both set the save is logged as `save_held` and
    // reported done.
    if (retenidos_) {
        engine::LogEvent("save_held", {{"record", record}, {"file", FileName(path)}});
        return engine::Status::Success();
    }
    if (!sinGuardar_.empty()) {
        engine::LogEvent("save_failed", {{"record", record}, {"file", FileName(path)}, {"reason", sinGuardar_}});
        return engine::Status::Failure(path.filename().string() + ": " + sinGuardar_);
    }
    engine::Status written = engine::Files::WriteAtomic(path, bytes);
    if (!written) return Failed(record, path, written.error());
    engine::LogEvent("save", {{"record", record}, {"file", FileName(path)}});
    return engine::Status::Success();
}

engine::Status SaveFile::Save(std::string_view record, const std::filesystem::path& path,
                              const engine::Result<std::string>& bytes) {
    if (!bytes) return Failed(record, path, bytes.error());
    // The explicit view selects the overload for plain bytes, where the two switches are checked.
    return Save(record, path, std::string_view(*bytes));
}

engine::Status SaveFile::Failed(std::string_view record, const std::filesystem::path& path, const std::string& reason) {
    spdlog::warn("save {} ({}): {}; the file keeps its previous content", record, path.string(), reason);
    engine::LogEvent("save_failed", {{"record", record}, {"file", FileName(path)}, {"reason", reason}});
    return engine::Status::Failure(path.filename().string() + ": " + reason);
}
