#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

// Reading and writing one save file, the same way for every record.
//
// A missing file is the normal first run. A file that exists but cannot be read or decoded is
// kept beside the original as "<name>.damaged" (".damaged.2", ".damaged.3", ... when earlier
// ones exist, so no damaged copy is ever overwritten), reported with a `save_damaged` event and
// a warning, and the caller goes on with its new-save values. Every write replaces the file
// atomically.
class SaveFile {
public:
    // Turns the bytes of a file into a record; a failure says what is wrong.
    template <class R>
    using Decoder = engine::Result<R> (*)(std::string_view bytes);

    // The record in the file, or nothing when the file is missing or damaged. Logs `load`.
    template <class R>
    static std::optional<R> Load(std::string_view record, const std::filesystem::path& path, Decoder<R> decode) {
        auto bytes = Read(record, path);
        if (!bytes) return std::nullopt;
        engine::Result<R> decoded = decode(*bytes);
        if (!decoded) {
            SetAside(record, path, decoded.error());
            return std::nullopt;
        }
        return std::move(*decoded);
    }

    // Replaces the file with `bytes`. Logs `save`, or `save_failed` with a warning when the
    // folder cannot be written (the file keeps its previous content); the failure says why.
    static engine::Status Save(std::string_view record, const std::filesystem::path& path, std::string_view bytes);
    // The same for bytes that may have failed to encode (reported like a failed write).
    static engine::Status Save(std::string_view record, const std::filesystem::path& path,
                               const engine::Result<std::string>& bytes);

    // Play without saving: from now on every save is skipped (logged as `save_failed` with this
    // reason, without a warning each time) and the files in the folder are left as they are.
    // Set at start-up when the data folder cannot be written; empty turns saving back on.
    static void SinGuardar(std::string reason) { sinGuardar_ = std::move(reason); }
    static const std::string& MotivoSinGuardar() { return sinGuardar_; }
    static void ResetStatics() {
        sinGuardar_.clear();
        retenidos_ = false;
    }

    // Saves held: while on, every save is skipped (logged as `save_held`) and reported done, so a
    // showing of a recorded win can never write what it did into the player's files.
    static void Retener(bool on) { retenidos_ = on; }
    static bool Retenidos() { return retenidos_; }

    // The name a damaged copy of `path` goes to: the first of "<path>.damaged",
    // "<path>.damaged.2", ... that does not exist yet.
    static std::filesystem::path DamagedName(const std::filesystem::path& path);

private:
    static inline std::string sinGuardar_;
    static inline bool retenidos_ = false;

    // The file's bytes; nothing when it is missing or unreadable (the latter set aside).
    static std::optional<std::string> Read(std::string_view record, const std::filesystem::path& path);
    static engine::Status Failed(std::string_view record, const std::filesystem::path& path, const std::string& reason);
    static void SetAside(std::string_view record, const std::filesystem::path& path, const std::string& reason);
};
