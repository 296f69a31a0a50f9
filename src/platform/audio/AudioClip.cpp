/*
 * Builds clips either with their samples or as a bare length that reads as silence. A clip with no
 * samples but a positive frame count is the silent state, and Fill ends it by installing the
 * buffer before setting the atomic flag.
 */
#include "platform/audio/AudioClip.h"

#include <cassert>
#include <utility>

#include "platform/audio/AudioFormat.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frames_(static_cast<int>(samples.size()) / (channels > 0 ? channels : 1)),
      samples_(std::move(samples)) {
    assert(channels == 1 || channels == 2);
    assert(samples_.size() % static_cast<std::size_t>(channels) == 0);
    sounding_.store(!samples_.empty() || frames_ == 0, std::memory_order_relaxed);
}

// Written out because an atomic cannot be moved. The source keeps its frame count but loses its
// samples, so it then reads as silent.
AudioClip::AudioClip(AudioClip&& other) noexcept
    : name_(std::move(other.name_)),
      channels_(other.channels_),
      frames_(other.frames_),
      samples_(std::move(other.samples_)),
      sounding_(other.sounding_.load(std::memory_order_acquire)) {}

AudioClip& AudioClip::operator=(AudioClip&& other) noexcept {
    name_ = std::move(other.name_);
    channels_ = other.channels_;
    frames_ = other.frames_;
    samples_ = std::move(other.samples_);
    sounding_.store(other.sounding_.load(std::memory_order_acquire), std::memory_order_release);
    return *this;
}

AudioClip AudioClip::Silence(std::string name, int channels, int frames) {
    AudioClip clip(std::move(name), channels, {});
    clip.frames_ = frames > 0 ? frames : 0;
    clip.sounding_.store(clip.frames_ == 0, std::memory_order_relaxed);
    return clip;
}

AudioClip AudioClip::Later(std::string name, int channels, int frames) { return Silence(std::move(name), channels, frames); }

void AudioClip::Fill(std::vector<float> samples) {
    assert(IsSilent() && samples_.empty() && "a clip is filled once");
    if (!IsSilent() || !samples_.empty()) return;
    // With 4 stereo frames the buffer becomes 8 floats: 10 lose the last two, 5 gain three zeros.
    samples.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_), 0.0f);
    samples_ = std::move(samples);
    // Release: a voice that sees the clip sounding also sees every sample written above.
    sounding_.store(true, std::memory_order_release);
}

double AudioClip::Seconds() const { return static_cast<double>(frames_) / kSampleRate; }

}  // namespace engine
