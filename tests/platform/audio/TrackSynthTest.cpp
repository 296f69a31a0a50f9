/*
 * Checks how a track of stepped notes is rendered to an interleaved stereo loop. The fixture holds
 * one instrument and a track without channels; each test adds a channel, adjusts the instrument if
 * need be, and only then calls Render, which reads both as they stand. Timing is checked in
 * frames, with silence expected to be exactly zero.
 */
#include "platform/audio/TrackSynth.h"

#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

class TrackSynthTest : public ::testing::Test {
protected:
    TrackSynthTest() {
        // With no attack and no release a note fills its steps and nothing more, so tests can look
        // for hard edges.
        instrument.layers.emplace_back().envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f};
        track.tempo = 120.0f;  // 4 steps a beat: 0.125 s a step
        track.stepsPerBeat = 4;
        track.steps = 8;
    }

    std::vector<float> Render() {
        const PatchDef* instruments[] = {&instrument};
        return RenderTrack(track, instruments);
    }
    // Samples alternate left and right, so the left one of a frame sits at twice the frame number:
    // 0.2 s is frame 9600, index 19200.
    float LeftAt(const std::vector<float>& stereo, double seconds) {
        return stereo[static_cast<std::size_t>(seconds * kSampleRate) * 2];
    }

    PatchDef instrument;
    TrackDef track;
};

TEST_F(TrackSynthTest, TheLoopIsExactlyItsSteps) {
    track.channels.push_back({.instrument = "x", .notes = {{0, 1, 440.0f}}});
    EXPECT_EQ(Render().size(), static_cast<std::size_t>(kSampleRate) * 2);  // 8 × 0.125 s, stereo
}

TEST_F(TrackSynthTest, NotesSoundOnTheirStepsForAsLongAsTheyAreHeld) {
    // A note is its first step, the steps it is held and its frequency, so this one sounds from
    // step 2 up to the start of step 5.
    track.channels.push_back({.instrument = "x", .notes = {{2, 3, 440.0f}}});
    const std::vector<float> stereo = Render();
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    const std::size_t stepFrames = kSampleRate / 8;
    EXPECT_EQ(test::Peak(std::span(left).first(2 * stepFrames)), 0.0f);
    EXPECT_GT(test::Peak(std::span(left).subspan(2 * stepFrames, 3 * stepFrames)), 0.99f);
    // The one frame at the note's end is left out of the silence check.
    EXPECT_EQ(test::Peak(std::span(left).subspan(5 * stepFrames + 1)), 0.0f);
    // 440 Hz at A4, the instrument's own note.
    EXPECT_NEAR(test::ZeroCrossings(std::span(left).subspan(2 * stepFrames + 10, 3 * stepFrames - 20)), 330, 2);
}

TEST_F(TrackSynthTest, ARingingTailWrapsOntoTheStartSoTheLoopHasNoSeam) {
    instrument.layers[0].envelope.release = 0.1f;
    // The note fills the last step, so its 0.1 s release falls wholly past the end of the loop and
    // has to be added at the start.
    track.channels.push_back({.instrument = "x", .notes = {{7, 1, 440.0f}}});
    const std::vector<float> stereo = Render();
    // The two points are 0.5 ms apart, about a fifth of a period at 440 Hz, so they cannot both
    // fall on a zero crossing.
    EXPECT_GT(std::abs(LeftAt(stereo, 0.01)) + std::abs(LeftAt(stereo, 0.0105)), 0.1f)
        << "the release sounds at the start";
    EXPECT_EQ(LeftAt(stereo, 0.2), 0.0f);
}

TEST_F(TrackSynthTest, PanAndVolumeSetTheSides) {
    track.channels.push_back({.instrument = "x", .volume = 0.5f, .pan = -1.0f, .notes = {{0, 8, 440.0f}}});
    const std::vector<float> stereo = Render();
    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        left = std::max(left, std::abs(stereo[i]));
        right = std::max(right, std::abs(stereo[i + 1]));
    }
    EXPECT_NEAR(left, 0.5f, 0.01f);
    // Full left leaves the right side exactly silent, while the left keeps the whole channel
    // volume.
    EXPECT_EQ(right, 0.0f);
}

}  // namespace
}  // namespace engine
