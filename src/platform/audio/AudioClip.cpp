/*
 * Builds clips and works out their length in frames, from the samples or, for silence, from a
 * given count.
 */
#include "platform/audio/AudioClip.h"

#include <cassert>
#include <utility>

#include "platform/audio/AudioFormat.h"

namespace engine {

// frames_ is declared before samples_, so the size is read before the vector is moved away. The
// division has its own guard against zero because it runs before the asserts.
AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frames_(static_cast<int>(samples.size()) / (channels > 0 ? channels : 1)),
      samples_(std::move(samples)) {
    assert(channels == 1 || channels == 2);
    assert(samples_.size() % static_cast<std::size_t>(channels) == 0);
}

AudioClip AudioClip::Silence(std::string name, int channels, int frames) {
    AudioClip clip(std::move(name), channels, {});
    // The constructor counted 0 frames in the empty vector, so the length is set here; a negative
    // count becomes 0.
    clip.frames_ = frames > 0 ? frames : 0;
    return clip;
}

double AudioClip::Seconds() const { return static_cast<double>(frames_) / kSampleRate; }

}  // namespace engine
