/*
 * Renders a patch by adding its layers one after another into a zeroed buffer, then running the
 * patch's filter and gain over the sum. RenderPatch and RenderNote share this path and differ in
 * how they choose the buffer's length, the release times and the frequency ratio.
 */
#include "platform/audio/PatchSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Envelope.h"
#include "platform/audio/Filter.h"
#include "platform/audio/Oscillator.h"

namespace engine {
namespace {

// Rounds up, so a stretch of 1.5 frames gets 2 and its tail is not cut.
int ToFrames(double seconds) { return static_cast<int>(std::ceil(seconds * kSampleRate)); }

// Adds one layer into out. releaseAt counts from the start of the note, not of the layer.
void AddLayer(const LayerDef& layer, double frequencyRatio, double releaseAt, std::vector<float>& out) {
    Oscillator oscillator(layer.wave, layer.duty, layer.seed);
    Filter filter(layer.filter);
    SweepDef sweep = layer.sweep;
    // A target of 0 stays 0, so a layer without a sweep does not gain one.
    sweep.to *= static_cast<float>(frequencyRatio);
    const double hertz = layer.frequency * frequencyRatio;
    const double layerRelease = releaseAt - layer.delay;
    const int first = ToFrames(layer.delay);
    // Capped at the buffer; a layer whose delay reaches past the end adds nothing.
    const int end = std::min(static_cast<int>(out.size()), first + ToFrames(layerRelease + layer.envelope.release));
    for (int i = first; i < end; ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        const float wave = oscillator.Next(SweptHertz(hertz, sweep, t));
        const float level = EnvelopeLevel(layer.envelope, t, layerRelease);
        out[static_cast<std::size_t>(i)] += filter.Process(wave, t) * level * layer.amplitude;
    }
}

void Finish(const PatchDef& def, std::vector<float>& samples) {
    Filter filter(def.filter);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = filter.Process(samples[i], static_cast<double>(i) / kSampleRate) * def.gain;
    }
}

}  // namespace

std::size_t PatchFrames(const PatchDef& def) {
    // Rounded, not raised: 0.05 s must be 2400 frames, not 2401 for a float's last bit.
    return static_cast<std::size_t>(std::lround(def.length * kSampleRate));
}

std::vector<float> RenderPatch(const PatchDef& def) {
    std::vector<float> samples(PatchFrames(def), 0.0f);
    for (const LayerDef& layer : def.layers) {
        // With length 0.5 and release 0.05 the release starts at 0.45 s. The max keeps it from
        // starting before the layer does when the release is longer than the time left.
        AddLayer(layer, 1.0, std::max<double>(layer.delay, def.length - layer.envelope.release), samples);
    }
    Finish(def, samples);
    return samples;
}

std::vector<float> RenderNote(const PatchDef& def, double frequencyRatio, double holdSeconds) {
    double end = holdSeconds;
    for (const LayerDef& layer : def.layers) {
        // A layer delayed beyond the hold is released as it starts: hold 1, delay 1.5 and release
        // 0.2 make the note last 1.7 s.
        end = std::max(end, std::max<double>(holdSeconds, layer.delay) + layer.envelope.release);
    }
    std::vector<float> samples(static_cast<std::size_t>(ToFrames(end)), 0.0f);
    for (const LayerDef& layer : def.layers) {
        AddLayer(layer, frequencyRatio, std::max<double>(holdSeconds, layer.delay), samples);
    }
    Finish(def, samples);
    return samples;
}

}  // namespace engine
