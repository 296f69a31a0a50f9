/*
 * Builds a MixerDef from JSON in two stages: ReadDef checks each field's type and range by itself,
 * then ValidateMixerDef judges the definition as a whole. The small readers throw FieldError from
 * wherever they are, and ReadMixerDef turns that into an error text prefixed with the file name.
 * ReadMixerDefFile adds the steps before it, reading and parsing, and reports their failures in
 * the same form.
 */
#include "platform/audio/MixerDefReader.h"

#include <nlohmann/json.hpp>

#include "platform/audio/JsonFields.h"
#include "platform/audio/ReadFileBytes.h"

namespace engine {
namespace {

MixerGroupDef ReadGroup(const nlohmann::json& value, const std::string& path) {
    JsonFields fields(value, path);
    MixerGroupDef group;
    group.name = fields.String("name");
    // A root group leaves the key out; writing "parent": "" fails, since String refuses empty
    // text.
    group.parent = fields.String("parent", "");
    fields.RejectUnknown();
    return group;
}

MixerParameterDef ReadParameter(const nlohmann::json& value, const std::string& path) {
    JsonFields fields(value, path);
    MixerParameterDef parameter;
    parameter.name = fields.String("name");
    parameter.group = fields.String("group");
    // Has to be read before the numbers, because the limits and defaults below depend on it.
    parameter.drives =
        fields.Choice<MixerParameterKind>("drives", MixerParameterKind::VolumeDecibels,
                                   {{"volume", MixerParameterKind::VolumeDecibels}, {"pitch", MixerParameterKind::Pitch}});
    const bool pitch = parameter.drives == MixerParameterKind::Pitch;
    // Pitch is a ratio (0.01 is a hundredth of the speed); volume is in dB.
    const float lowest = pitch ? 0.01f : -80.0f;
    const float highest = pitch ? 10.0f : 20.0f;
    // Each number is checked against lowest and highest only, not against the other two. A pitch
    // parameter that gives none of them gets 0.01, 10 and 1, replacing the struct's defaults,
    // which are in dB.
    parameter.minValue = fields.Number("min", lowest, lowest, highest);
    parameter.maxValue = fields.Number("max", highest, lowest, highest);
    parameter.defaultValue = fields.Number("default", pitch ? 1.0f : 0.0f, lowest, highest);
    fields.RejectUnknown();
    return parameter;
}

// An absent key gives an empty list, while a value of another type is an error. The key alone
// serves as the start of the element path, giving "parameters[2]", which is right only for lists
// at the top level of the document.
template <class T, class ReadOne>
std::vector<T> ReadList(JsonFields& fields, std::string_view key, ReadOne readOne) {
    const nlohmann::json* list = fields.Optional(key);
    std::vector<T> items;
    if (list == nullptr) return items;
    if (!list->is_array()) fields.Fail(key, "expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        items.push_back(readOne((*list)[i], ElementPath(key, i)));
    }
    return items;
}

MixerDef ReadDef(const nlohmann::json& document) {
    JsonFields fields(document, "");
    MixerDef def;
    def.groups = ReadList<MixerGroupDef>(fields, "groups", ReadGroup);
    def.parameters = ReadList<MixerParameterDef>(fields, "parameters", ReadParameter);
    // The struct's own initialisers serve as fallbacks, so the defaults are kept in one place,
    // MixerDef.h.
    def.voiceCount = fields.Integer("voices", def.voiceCount, 1, 1024);
    def.sourceCapacity = fields.Integer("sources", def.sourceCapacity, 1, 4096);
    def.smoothingSeconds = fields.Number("smoothing", def.smoothingSeconds, 0.001f, 0.1f);
    fields.RejectUnknown();
    return def;
}

}  // namespace

MixerDefResult ReadMixerDef(const nlohmann::json& document, std::string_view fileName) {
    MixerDefResult result;
    try {
        // When ReadDef throws, def keeps its defaults. When validation fails, def is filled in but
        // error is set, so callers must look at error first.
        result.def = ReadDef(document);
        result.error = ValidateMixerDef(result.def);
    } catch (const FieldError& error) {
        result.error = error.what();
    }
    // One place adds the prefix for both kinds of failure; an empty error has to stay empty
    // because that means success.
    if (!result.error.empty()) result.error = std::string(fileName) + ": " + result.error;
    return result;
}

MixerDefResult ReadMixerDefFile(const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    const std::optional<std::string> text = ReadFileBytes(file);
    if (!text) return {{}, fileName + ": cannot be read"};
    nlohmann::json document;
    if (std::string error; !ParseJson(*text, document, error)) return {{}, fileName + ": " + error};
    return ReadMixerDef(document, fileName);
}

}  // namespace engine
