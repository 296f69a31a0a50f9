#include "platform/audio/WavEncoder.h"

#include <cmath>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavDecoder.h"

namespace engine {
namespace {

// What the encoder writes, the game's own decoder reads back: same channels, same frames,
// samples within two 16-bit steps (the decoder scales by 32768, the encoder by 32767), beyond
// full scale clamped.
TEST(WavEncoder, WhatItWritesDecodesBackToTheSameSound) {
    for (int channels : {1, 2}) {
        std::vector<float> samples;
        for (int i = 0; i < 300 * channels; ++i) samples.push_back(std::sin(0.05f * static_cast<float>(i)) * 0.9f);
        samples[0] = 1.5f;
        samples[1] = -2.0f;
        const AudioClip clip("tone", channels, samples);
        const std::string bytes = EncodeWav(clip);
        const WavResult decoded = DecodeWav(std::as_bytes(std::span(bytes.data(), bytes.size())), "tone");
        ASSERT_TRUE(decoded.clip.has_value()) << decoded.error;
        ASSERT_EQ(decoded.clip->Channels(), channels);
        ASSERT_EQ(decoded.clip->Frames(), clip.Frames());
        const auto back = decoded.clip->Samples();
        EXPECT_NEAR(back[0], 1.0f, 1e-4f);
        EXPECT_NEAR(back[1], -1.0f, 1e-4f);
        for (std::size_t i = 2; i < samples.size(); ++i) ASSERT_NEAR(back[i], samples[i], 2.0f / 32767.0f) << i;
    }
}

}  // namespace
}  // namespace engine
