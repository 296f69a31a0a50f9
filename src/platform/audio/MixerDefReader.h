#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/MixerDef.h"

namespace engine {

// The result of reading a mixer definition: def is usable only when error is empty; the
// error names the file and the field ("AudioMixer.json: parameters[2].group: …").
struct MixerDefResult {
    MixerDef def;
    std::string error;
};

// The format is written up in docs/sound-patches.md. Never throws.
MixerDefResult ReadMixerDef(const nlohmann::json& document, std::string_view fileName);
MixerDefResult ReadMixerDefFile(const std::filesystem::path& file);

}  // namespace engine
