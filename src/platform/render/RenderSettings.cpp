/*
 * Fills the render settings from JSON, reporting values out of range and putting the defaults back
 * in their place, so a missing or broken file still yields a full set. ReadFile parses the text
 * and passes the object to RenderSettingsDef::Load through an AssetReader, the same Load that the
 * data asset uses.
 */
#include "platform/render/RenderSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetReader.h"
#include "platform/storage/Files.h"

namespace engine {

void RenderSettingsDef::Load(AssetReader& reader) {
    reader.Optional("pixelsPerUnit", pixelsPerUnit);
    reader.Optional("svgUnitsPerUnit", svgUnitsPerUnit);
    reader.Optional("pngPixelsPerUnit", pngPixelsPerUnit);
    reader.Optional("referenceResolution", referenceResolution);
    reader.Optional("font", font);
    // Out-of-range values would give empty or enormous textures: keep the defaults instead.
    if (pixelsPerUnit < 8.0f || pixelsPerUnit > 1024.0f) {
        reader.Error("pixelsPerUnit", "must be 8..1024");
        // The rejected value has already overwritten the member, so the default is taken from a
        // fresh def. The defaults thus stay written in one place, the member initialisers.
        pixelsPerUnit = RenderSettingsDef{}.pixelsPerUnit;
    }
    if (svgUnitsPerUnit <= 0.0f) {
        reader.Error("svgUnitsPerUnit", "must be positive");
        svgUnitsPerUnit = RenderSettingsDef{}.svgUnitsPerUnit;
    }
    if (pngPixelsPerUnit <= 0.0f) {
        reader.Error("pngPixelsPerUnit", "must be positive");
        pngPixelsPerUnit = RenderSettingsDef{}.pngPixelsPerUnit;
    }
    // Only a bare name passes: "fonts/a.ttf" fails for its separator, and "a..b.ttf" for the two
    // dots although it has none.
    if (font.empty() || font.find_first_of("/\\") != std::string::npos || font.find("..") != std::string::npos) {
        reader.Error("font", "must be a file name (looked for in the font folders)");
        font = RenderSettingsDef{}.font;
    }
    if (referenceResolution.x < 1.0f || referenceResolution.y < 1.0f) {
        reader.Error("referenceResolution", "must be at least 1 x 1");
        referenceResolution = RenderSettingsDef{}.referenceResolution;
    }
}

// Load already replaces an empty font, so this reports a def that was filled some other way.
void RenderSettings::Validate(std::vector<std::string>& problems) const {
    if (def.font.empty()) problems.push_back("font: empty");
}

RenderSettingsDef RenderSettings::ReadFile(const std::filesystem::path& file, std::vector<AssetError>& errors) {
    RenderSettingsDef def;
    if (!Files::Exists(file)) return def;
    auto text = Files::ReadAll(file);
    if (!text) {
        errors.push_back({file.filename().string(), "", text.error()});
        return def;
    }
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        errors.push_back({file.filename().string(), "", "not a JSON object"});
        return def;
    }
    // An empty database is enough, since these fields are plain values that refer to no other
    // asset.
    AssetDatabase none;
    AssetReader reader(json, file.filename().string(), "", none, errors);
    def.Load(reader);
    return def;
}

}  // namespace engine
