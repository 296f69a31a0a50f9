#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

// What the frame thread asks of the audio thread. Small and trivially copyable so that the
// queue copies it in a few instructions. Internal to the mixer.
struct MixerCommand {
    enum class Kind : std::uint8_t {
        Play,         // restart the source's main voice with clip
        PlayOneShot,  // add an overlapping voice of clip on the source
        Stop,         // fade out every voice of the source
        Release,      // the source is gone: fade its voices and forget it
    };

    Kind kind = Kind::Stop;
    std::int16_t priority = 128;
    std::uint16_t group = 0;
    std::uint32_t source = 0;
    float volumeScale = 1.0f;
    const AudioClip* clip = nullptr;
    std::uint64_t sequence = 0;  // increases by one per command sent; 0 is never sent
};

}  // namespace engine
