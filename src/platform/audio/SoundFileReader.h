#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/PatchDef.h"
#include "platform/audio/TrackDef.h"

namespace engine {

// One file of assets/sounds/: a patch ("type": "patch") or a music track ("type": "track").
// The format is docs/sound-patches.md.
struct SoundFileResult {
    std::variant<std::monostate, PatchDef, TrackDef> def;  // monostate when error is set
    std::string error;  // "explosion.json: layers[0].envelope.attack: expected a number from 0 to 30"
};

// Never throws: every problem of the content comes back as the error, naming file and field.
SoundFileResult ReadSoundFile(std::string_view text, std::string_view fileName);
SoundFileResult ReadSoundDocument(const nlohmann::json& document, std::string_view fileName);

}  // namespace engine
