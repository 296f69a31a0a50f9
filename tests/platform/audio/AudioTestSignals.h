#pragma once

// Signals and measurements shared by the audio tests: test clips made in code, the mix
// pulled by hand, and the few measures the tests judge it by.

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/MixerDef.h"

namespace engine::test {

// The game's mixer shape: master with music and effects below it.
inline MixerDef GameMixerDef(int voiceCount = 64) {
    MixerDef def;
    def.groups = {{"Master", ""}, {"Music", "Master"}, {"Effects", "Master"}};
    def.parameters = {
        {"Musica", "Music", MixerParameterKind::VolumeDecibels, 0.0f, -80.0f, 20.0f},
        {"SonidosEfectos", "Effects", MixerParameterKind::VolumeDecibels, 0.0f, -80.0f, 20.0f},
        {"PitchEfectos", "Effects", MixerParameterKind::Pitch, 1.0f, 0.01f, 10.0f},
    };
    def.voiceCount = voiceCount;
    return def;
}

inline AudioClip SineClip(float hertz, double seconds, float amplitude = 0.5f) {
    const int frames = static_cast<int>(seconds * kSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        samples[static_cast<std::size_t>(i)] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / kSampleRate));
    }
    return AudioClip("sine", 1, std::move(samples));
}

inline AudioClip ConstantClip(float value, int frames) {
    return AudioClip("constant", 1, std::vector<float>(static_cast<std::size_t>(frames), value));
}

// Pulls frames of the mix in blocks as a device callback would; answers the left channel.
inline std::vector<float> RenderLeft(AudioMixer& mixer, int frames, int blockFrames = 512) {
    std::vector<float> left;
    std::vector<float> block(static_cast<std::size_t>(blockFrames) * kOutputChannels);
    while (static_cast<int>(left.size()) < frames) {
        mixer.Render(block);
        for (int i = 0; i < blockFrames && static_cast<int>(left.size()) < frames; ++i) {
            left.push_back(block[static_cast<std::size_t>(i) * kOutputChannels]);
        }
    }
    return left;
}

inline int ZeroCrossings(std::span<const float> signal) {
    int crossings = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) {
        if ((signal[i - 1] < 0.0f) != (signal[i] < 0.0f)) ++crossings;
    }
    return crossings;
}

// Amplitude of one frequency in the signal (a single-bin Fourier transform).
inline double AmplitudeAt(std::span<const float> signal, double hertz) {
    double re = 0.0;
    double im = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate;
        re += signal[i] * std::cos(phase);
        im += signal[i] * std::sin(phase);
    }
    return 2.0 * std::sqrt(re * re + im * im) / static_cast<double>(signal.size());
}

inline float LargestStep(std::span<const float> signal) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < signal.size(); ++i) largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
    return largest;
}

inline float Peak(std::span<const float> signal) {
    float peak = 0.0f;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline double Rms(std::span<const float> signal) {
    double sum = 0.0;
    for (float sample : signal) sum += static_cast<double>(sample) * sample;
    return signal.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(signal.size()));
}

}  // namespace engine::test
