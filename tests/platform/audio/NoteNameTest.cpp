/*
 * Checks note names against their frequencies, and that malformed or out-of-range names give no
 * value.
 */
#include "platform/audio/NoteName.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NoteName, NamesGiveEqualTemperedFrequencies) {
    // The octave belongs to the letter, so Cb4 is B3. C4 is 440 × 2^(−9/12) = 261.63 Hz.
    const std::pair<const char*, float> cases[] = {
        {"A4", 440.0f},     {"A5", 880.0f},    {"A0", 27.5f},      {"C4", 261.6256f}, {"C#4", 277.1826f},
        {"Db4", 277.1826f}, {"B3", 246.9417f}, {"Cb4", 246.9417f}, {"C-1", 8.1758f},  {"G9", 12543.85f},
    };
    for (const auto& [name, hertz] : cases) {
        const std::optional<float> got = NoteHertz(name);
        ASSERT_TRUE(got.has_value()) << name;
        // The tolerance is relative, as the frequencies span three decades.
        EXPECT_NEAR(*got, hertz, hertz * 1e-5f) << name;
    }
}

TEST(NoteName, AnythingElseIsNotANote) {
    for (const char* name : {"", "A", "H4", "a4", "A#", "A10", "A-2", "A4x", "Ax4", "A 4", "#4"}) {
        EXPECT_FALSE(NoteHertz(name).has_value()) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace engine
