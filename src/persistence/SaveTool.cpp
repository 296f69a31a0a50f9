/*
 * Turns save files into readable JSON and such JSON back into save files. Show works out the
 * format from the first byte and, for binary, the record from the class name in the stream, while
 * Encode is told the record by name. Write is Encode followed by an atomic write. Errors travel up
 * as results, and the public methods put the file's path before those from decoding.
 */
#include "persistence/SaveTool.h"

#include <nlohmann/json.hpp>

#include "persistence/RecordBinary.h"
#include "persistence/RecordJson.h"
#include "platform/storage/Files.h"

namespace {

using Json = RecordJson::Json;

// Every binary stream starts with its header record, type 0; a JSON file never does.
bool LooksBinary(const std::string& bytes) { return !bytes.empty() && bytes[0] == '\0'; }

// Takes the decoder's result whole, so a failure keeps its own text and a success becomes JSON
// indented by two spaces with a final newline.
template <class R>
engine::Result<std::string> Shown(const engine::Result<R>& record) {
    if (!record) return engine::Result<std::string>::Failure(record.error());
    return RecordJson::ToJson(*record).dump(2) + "\n";
}

// A JSON file is taken for a Data3 save only if it has one of its fields, so that the JSON
// of another record is not shown as an empty Data3.
engine::Result<std::string> ShowJson(const std::string& text) {
    auto json = RecordJson::Parse(text);
    // Its bytes are not worth echoing: this is some other file given by mistake.
    if (!json) return engine::Result<std::string>::Failure("not a save file: neither a binary record nor JSON");
    const bool data3 = json->is_object() && (json->contains("nivelesDesbloqueado") || json->contains("score") ||
                                              json->contains("listaColeccionables"));
    if (!data3) return engine::Result<std::string>::Failure("not a save file: JSON without the fields of a Data3");
    // Read with the default Keys::Ignore, so a file with unknown or missing keys can still be
    // shown. EncodeJson refuses the same file.
    return Shown(RecordJson::ReadData3(*json));
}

engine::Result<std::string> ShowBinary(const std::string& bytes) {
    auto root = RecordBinary::RootClassName(bytes);
    if (!root) return engine::Result<std::string>::Failure(root.error());
    if (*root == "Data1") return Shown(RecordBinary::DecodeData1(bytes));
    if (*root == "Data2") return Shown(RecordBinary::DecodeData2(bytes));
    return engine::Result<std::string>::Failure("holds a \"" + *root + "\" record, not a Data1 or Data2 save");
}

// The last branch tests no name: Encode lets only three names through, so what is left is Data3. A
// new record needs both a branch here and its name in that test.
engine::Result<std::string> EncodeJson(const std::string& record, const Json& json) {
    using Bytes = engine::Result<std::string>;
    if (record == "Data1") {
        auto d = RecordJson::ReadData1(json, RecordJson::Keys::Refuse);
        return d ? RecordBinary::EncodeData1(*d) : Bytes::Failure(d.error());
    }
    if (record == "Data2") {
        auto d = RecordJson::ReadData2(json, RecordJson::Keys::Refuse);
        return d ? RecordBinary::EncodeData2(*d) : Bytes::Failure(d.error());
    }
    auto d = RecordJson::ReadData3(json, RecordJson::Keys::Refuse);
    // EncodeData3 gives a plain string, so it is wrapped to give both arms of the conditional the
    // same type.
    return d ? Bytes(RecordJson::EncodeData3(*d)) : Bytes::Failure(d.error());
}

}  // namespace

engine::Result<std::string> SaveTool::Show(const std::filesystem::path& file) {
    auto bytes = engine::Files::ReadAll(file);
    if (!bytes) return engine::Result<std::string>::Failure(bytes.error());
    // Caught here because LooksBinary is false for no bytes, and ShowJson would then report the
    // file as neither binary nor JSON.
    if (bytes->empty()) return engine::Result<std::string>::Failure(file.string() + ": not a save file: it is empty");
    auto shown = LooksBinary(*bytes) ? ShowBinary(*bytes) : ShowJson(*bytes);
    if (!shown) return engine::Result<std::string>::Failure(file.string() + ": " + shown.error());
    return shown;
}

engine::Result<std::string> SaveTool::Encode(const std::string& record, const std::filesystem::path& in) {
    using Bytes = engine::Result<std::string>;
    // Checked before the input is opened, so a mistyped record name is reported even when the file
    // is missing too.
    if (record != "Data1" && record != "Data2" && record != "Data3")
        return Bytes::Failure("--record " + record + ": expected Data1, Data2 or Data3");
    auto text = engine::Files::ReadAll(in);
    if (!text) return Bytes::Failure(text.error());
    auto json = RecordJson::Parse(*text);
    // Here the input is meant to be JSON, so the parser's own message, with the byte where it
    // stopped, is passed on.
    if (!json) return Bytes::Failure(in.string() + ": " + json.error());
    auto bytes = EncodeJson(record, *json);
    if (!bytes) return Bytes::Failure(in.string() + ": " + bytes.error());
    return bytes;
}

engine::Status SaveTool::Write(const std::string& record, const std::filesystem::path& in,
                               const std::filesystem::path& out) {
    auto bytes = Encode(record, in);
    if (!bytes) return engine::Status::Failure(bytes.error());
    return engine::Files::WriteAtomic(out, std::string_view(*bytes));
}
