#pragma once

#include <cstdint>

#include "platform/audio/Smoother.h"

namespace engine {

class AudioClip;

// One clip sounding in the mixer: a slot of the mixer's fixed pool. Audio thread only.
struct Voice {
    const AudioClip* clip = nullptr;  // null while the slot is free
    double position = 0.0;            // in clip frames, fractional for pitched playback
    Smoother gain;                    // source volume × volumeScale, ramped
    float volumeScale = 1.0f;
    float pitch = 1.0f;  // the source's pitch, refreshed every block
    float fade = 1.0f;   // 1 while playing; falls to 0 after a stop or release
    bool loop = false;
    bool oneShot = false;
    bool stopping = false;
    int source = -1;  // source slot; -1 once its source is released
    int group = 0;
    int priority = 128;
    std::uint64_t order = 0;  // start order, for stealing the oldest

    bool Active() const { return clip != nullptr; }

    // Adds the next frames of the clip into an interleaved stereo bus, at pitch × groupPitch[i]
    // clip frames per output frame. Frees the slot (clip = null) when the clip has ended or
    // the stop fade is over.
    void Mix(float* bus, const float* groupPitch, int frames, float fadeStep);
    // Moves through the next frames as Mix would, to the same position and end, without reading
    // or adding a sample (a mix nobody hears). The group's pitch is the same on every frame.
    void Skip(float groupPitch, int frames, float fadeStep);
    // The same while the group's pitch ramps: groupPitch[i] for frame i, as Mix takes it.
    void Skip(const float* groupPitch, int frames, float fadeStep);
};

}  // namespace engine
