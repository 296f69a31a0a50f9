/*
 * Checks rendered patches and notes by their length, peak and zero crossings. The tests start from
 * SinePatch, a single steady layer whose level and pitch are known in advance, then change one
 * aspect, such as a delay, a gain or a filter, and look for its effect in a chosen window of
 * frames.
 */
#include "platform/audio/PatchSynth.h"

#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

// The wave is not set, so these tests rest on the default of LayerDef. With no attack and full
// sustain the layer is at full level from the start, which lets a peak be read as a gain.
PatchDef SinePatch(float hertz, float length) {
    PatchDef patch;
    patch.length = length;
    LayerDef& layer = patch.layers.emplace_back();
    layer.frequency = hertz;
    layer.envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.01f};
    return patch;
}

TEST(PatchSynth, APatchIsExactlyItsLengthAndEndsInSilence) {
    const std::vector<float> samples = RenderPatch(SinePatch(1000.0f, 0.25f));
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(kSampleRate / 4));
    for (const auto& [seconds, frames] : {std::pair{0.05f, 2400u}, {0.001f, 48u}, {0.3f, 14400u}}) {
        EXPECT_EQ(RenderPatch(SinePatch(1000.0f, seconds)).size(), frames) << seconds << " s";
    }
    // The first 0.2 s holds 200 periods of 1000 Hz, so 400 crossings.
    EXPECT_NEAR(test::ZeroCrossings(std::span(samples).first(kSampleRate / 5)), 400, 2);
    EXPECT_NEAR(test::Peak(std::span(samples).first(1000)), 1.0f, 0.01f);
    EXPECT_LT(std::abs(samples.back()), 0.01f) << "the release ends with the clip";
}

TEST(PatchSynth, LayersAddUpAfterTheirDelayAndTheGainScalesTheSum) {
    PatchDef patch = SinePatch(500.0f, 0.2f);
    patch.layers.push_back(patch.layers[0]);
    patch.layers[1].delay = 0.1f;
    patch.gain = 0.25f;
    const std::vector<float> samples = RenderPatch(patch);
    // The delay of 0.1 s is 4800 frames, so this window ends before the second layer starts, and
    // the next begins after it.
    EXPECT_NEAR(test::Peak(std::span(samples).subspan(1000, 3000)), 0.25f, 0.01f) << "one layer";
    // The delay spans exactly 50 periods of 500 Hz, so the layers line up and their peaks add:
    // 0.25 + 0.25.
    EXPECT_NEAR(test::Peak(std::span(samples).subspan(6000, 2000)), 0.5f, 0.01f) << "both layers, in phase";
}

TEST(PatchSynth, ANoteScalesEveryFrequencyAndLastsItsHoldPlusRelease) {
    PatchDef patch = SinePatch(440.0f, 5.0f);  // a note ignores the patch length
    patch.layers[0].envelope.release = 0.1f;
    const std::vector<float> note = RenderNote(patch, 2.0, 0.3);
    // 0.3 s of hold plus 0.1 s of release.
    EXPECT_NEAR(static_cast<double>(note.size()) / kSampleRate, 0.4, 1e-3);
    EXPECT_NEAR(test::ZeroCrossings(std::span(note).first(kSampleRate / 4)), 440, 2) << "880 Hz for 0.25 s";
    EXPECT_LT(std::abs(note.back()), 0.01f);
}

TEST(PatchSynth, ThePatchFilterShapesTheSum) {
    PatchDef patch = SinePatch(8000.0f, 0.2f);
    patch.filter.mode = FilterMode::LowPass;
    patch.filter.cutoff = 500.0f;
    const std::vector<float> samples = RenderPatch(patch);
    EXPECT_LT(test::Peak(std::span(samples).subspan(1000)), 0.01f) << "once the onset has passed";
}

}  // namespace
}  // namespace engine
