#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

constexpr int kScratchFrames = 1024;  // frames per block of the headless clock
constexpr double kLongestUpdate = 1.0;  // seconds; a stalled frame does not mix a backlog

}  // namespace

AudioSystem::AudioSystem(const AudioSystemDef& def) : mixer_(def.mixer), output_(def.output) {
    if (output_ == AudioOutput::Device) {
        const int bufferFrames = std::clamp(def.deviceBufferFrames, 128, 8192);
        device_ = AudioDevice::Open(mixer_, bufferFrames, deviceError_);
        if (!device_) output_ = AudioOutput::Headless;
    }
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Update(double unscaledSeconds) {
    mixer_.FlushCommands();
    if (output_ == AudioOutput::Headless) MixHeadless(unscaledSeconds);
}

void AudioSystem::MixHeadless(double seconds) {
    if (!(seconds > 0.0)) return;
    framesOwed_ += std::min(seconds, kLongestUpdate) * kSampleRate;
    auto frames = static_cast<int>(framesOwed_);
    framesOwed_ -= frames;
    // Nobody hears this mix: it only moves on, in the same blocks a rendered one would take.
    while (frames > 0) {
        const int chunk = std::min(frames, kScratchFrames);
        mixer_.Advance(chunk);
        frames -= chunk;
    }
}

void AudioSystem::Render(std::span<float> stereoOut) {
    // Rendering beside a device or the headless clock would race it or run time twice.
    assert(output_ == AudioOutput::Manual && "only a Manual system is rendered by hand");
    if (output_ != AudioOutput::Manual) {
        std::fill(stereoOut.begin(), stereoOut.end(), 0.0f);
        return;
    }
    mixer_.FlushCommands();
    mixer_.Render(stereoOut);
}

}  // namespace engine
