#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Result.h"

// What players and developers use to inspect and repair save files, outside the game.
//
// Show reads any save file (binary or JSON, found out from its bytes) and gives the record as
// JSON: field names as in the record, nested records as objects, absent parts as null. Write
// does the reverse: a record given as that JSON becomes a file in the record's own format
// (binary for Data1 and Data2, compact JSON for Data3), written atomically.
class SaveTool {
public:
    // The record and its JSON text (indented, one field per line), or why the file cannot be
    // read: "Datos1.json: truncated ...".
    static engine::Result<std::string> Show(const std::filesystem::path& file);

    // `record` is "Data1", "Data2" or "Data3". Reads `in` as JSON of that record and gives the
    // bytes of its file. A bad record name, unreadable input or a wrong field is refused with a
    // message naming the file and the field.
    static engine::Result<std::string> Encode(const std::string& record, const std::filesystem::path& in);
    // Encode, then replaces `out` with the bytes atomically; nothing is written on a refusal.
    static engine::Status Write(const std::string& record, const std::filesystem::path& in,
                                const std::filesystem::path& out);
};
