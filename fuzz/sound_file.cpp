// Feeds arbitrary text to the sound file reader, the way a hand-edited assets/sounds/*.json
// reaches it. Beyond "no crash, no leak, no undefined behaviour": a rejection names the file,
// and an accepted patch short enough to render quickly renders to finite samples only (a
// filter or sweep that blows up to infinity or NaN would reach the speakers as a bang).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "platform/audio/PatchSynth.h"
#include "platform/audio/SoundFileReader.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "sound_file: %s: %s\n", what, detail.c_str());
    std::abort();
}

constexpr float kLongestRendered = 0.25f;  // seconds: keeps each input fast

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::SoundFileResult result = engine::ReadSoundFile(text, "fuzz.json");
    if (!result.error.empty()) {
        if (result.error.rfind("fuzz.json", 0) != 0) Broken("rejection without the file's name", result.error);
        return 0;
    }
    const auto* patch = std::get_if<engine::PatchDef>(&result.def);
    if (patch == nullptr || patch->length > kLongestRendered || patch->layers.size() > 4) return 0;
    for (float sample : engine::RenderPatch(*patch)) {
        if (!std::isfinite(sample)) Broken("a sample that is not finite", std::to_string(sample));
    }
    return 0;
}
