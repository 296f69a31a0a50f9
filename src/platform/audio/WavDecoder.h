#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

struct WavResult {
    std::optional<AudioClip> clip;
    std::string error;  // why the bytes are not a usable WAV file; empty on success
};

// Decodes a WAV file held in memory (any format SDL reads: PCM 8/16/24/32-bit, float,
// IMA/MS ADPCM, µ-law, A-law) into a clip at kSampleRate: mono stays mono, two or more
// channels become stereo. Never throws; damaged bytes give an error.
WavResult DecodeWav(std::span<const std::byte> bytes, std::string name);

}  // namespace engine
