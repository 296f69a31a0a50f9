/*
 * Feeds DecodeWav files built in memory and checks the clip or the error that comes back. WavBytes
 * writes a 44-byte header followed by the samples, and the tests use it as it is or patch bytes at
 * fixed offsets, so those offsets depend on the order of writes in its constructor. Sound files
 * must keep their length, pitch and level through conversion; broken ones must give an error and
 * no clip.
 */
#include "platform/audio/WavDecoder.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSignals.h"
#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

// A WAV file of 16-bit PCM, built byte by byte.
class WavBytes {
public:
    // Offsets that result, used by the patches below: "WAVE" at 8, the format chunk's size at 16,
    // format tag at 20, channels at 22, rate at 24, bytes per second at 28, bytes per frame at 32,
    // bits per sample at 34, the data size at 40 and the samples at 44. The samples are
    // interleaved, so their count already includes the channels.
    WavBytes(int channels, int rate, const std::vector<std::int16_t>& samples) {
        const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        Text("RIFF");
        // The RIFF size leaves out "RIFF" and itself: 44 - 8 = 36 header bytes plus the data.
        Word(36 + dataBytes);
        Text("WAVEfmt ");
        // The size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
        Word(16);
        Half(1);  // PCM
        Half(static_cast<std::uint16_t>(channels));
        Word(static_cast<std::uint32_t>(rate));
        Word(static_cast<std::uint32_t>(rate * channels * 2));
        Half(static_cast<std::uint16_t>(channels * 2));
        Half(16);
        Text("data");
        Word(dataBytes);
        // The cast keeps the bit pattern of negative samples: -1 becomes 0xFFFF and is written as
        // FF FF.
        for (std::int16_t sample : samples) Half(static_cast<std::uint16_t>(sample));
    }
    // A view into bytes_, so take it after the last change made through Bytes(); an erase or a
    // growth would leave an older one stale.
    std::span<const std::byte> Span() const { return bytes_; }
    std::vector<std::byte>& Bytes() { return bytes_; }

private:
    void Text(const char* text) {
        for (; *text; ++text) bytes_.push_back(static_cast<std::byte>(*text));
    }
    // Low byte first, as WAV wants: 0x1234 is written as 34 12. Word builds on this by writing its
    // low half first.
    void Half(std::uint16_t value) {
        bytes_.push_back(static_cast<std::byte>(value & 0xFF));
        bytes_.push_back(static_cast<std::byte>(value >> 8));
    }
    void Word(std::uint32_t value) {
        Half(static_cast<std::uint16_t>(value & 0xFFFF));
        Half(static_cast<std::uint16_t>(value >> 16));
    }
    std::vector<std::byte> bytes_;
};

// Puts the same value in each channel of a frame, so a correct mixdown or a dropped channel leaves
// the level alone. The peak is 0.5 × 32767, cut to 16383.
std::vector<std::int16_t> Sine16(double hertz, int rate, int frames, int channels) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        const double value = 0.5 * std::sin(2.0 * std::numbers::pi * hertz * i / rate);
        for (int c = 0; c < channels; ++c) samples.push_back(static_cast<std::int16_t>(value * 32767.0));
    }
    return samples;
}

struct FormatCase {
    int channels;
    int rate;
    int expectedChannels;
};

TEST(WavDecoder, ConvertsAnyRateToFloatAtTheMixRateKeepingMonoOrStereo) {
    // The four-channel entry expects two channels back; mono and stereo keep their count.
    const FormatCase cases[] = {{1, 24000, 1}, {1, 48000, 1}, {2, 44100, 2}, {2, 8000, 2}, {4, 48000, 2}};
    for (const FormatCase& c : cases) {
        // rate / 2 frames last half a second at any rate, which is the length expected below.
        const WavBytes wav(c.channels, c.rate, Sine16(500.0, c.rate, c.rate / 2, c.channels));
        const WavResult result = DecodeWav(wav.Span(), "tone");
        ASSERT_TRUE(result.clip.has_value()) << c.channels << " channels at " << c.rate << ": " << result.error;
        const AudioClip& clip = *result.clip;
        EXPECT_EQ(clip.Name(), "tone");
        EXPECT_EQ(clip.Channels(), c.expectedChannels);
        EXPECT_NEAR(clip.Seconds(), 0.5, 0.01) << c.rate;
        std::vector<float> left;
        for (int i = 0; i < clip.Frames(); ++i) left.push_back(clip.At(i, 0));
        // A quarter of a second of 500 Hz is 125 cycles with two crossings each, so 250. A clip
        // whose samples were not converted to the mix rate would miss this count. The clip must
        // hold at least kSampleRate / 4 frames for first() to be valid.
        EXPECT_NEAR(test::ZeroCrossings(std::span(left).first(kSampleRate / 4)), 250, 3) << c.rate;
        EXPECT_NEAR(test::Peak(left), 0.5f, 0.03f) << c.rate;
    }
}

TEST(WavDecoder, AFileAlreadyInTheMixFormatIsTakenAsItIs) {
    // 32-bit float stereo at 48 kHz: format tag 3, nothing to convert.
    WavBytes wav(2, kSampleRate, {0, 0, 0, 0});
    std::vector<std::byte>& bytes = wav.Bytes();
    const auto put16 = [&](std::size_t at, std::uint16_t value) {
        bytes[at] = static_cast<std::byte>(value & 0xFF);
        bytes[at + 1] = static_cast<std::byte>(value >> 8);
    };
    put16(20, 3);                 // IEEE float
    put16(32, 8);                 // bytes per frame
    put16(34, 32);                // bits per sample
    // The fourth byte of this field, at 31, needs no patch: the constructor wrote 48000 × 4 =
    // 0x0002EE00, whose top byte is already 0.
    bytes[28] = std::byte{0x00};  // bytes per second: 48000 × 8 = 0x05DC00
    bytes[29] = std::byte{0xDC};
    bytes[30] = std::byte{0x05};
    const float values[] = {0.25f, -0.5f};  // one frame, replacing the 8 data bytes
    std::memcpy(bytes.data() + 44, values, sizeof values);
    const WavResult result = DecodeWav(wav.Span(), "float");
    ASSERT_TRUE(result.clip.has_value()) << result.error;
    EXPECT_EQ(result.clip->Frames(), 1);
    // Exact comparison is fair here: 0.25 and -0.5 are exact floats and no conversion should touch
    // them.
    EXPECT_EQ(result.clip->At(0, 0), 0.25f);
    EXPECT_EQ(result.clip->At(0, 1), -0.5f);
}

TEST(WavDecoder, DamagedBytesAreAnErrorNotACrash) {
    WavBytes good(1, 48000, Sine16(500.0, 48000, 100, 1));
    std::vector<std::vector<std::byte>> damaged;
    damaged.emplace_back();                                                 // empty
    // Twenty bytes stop just before the format tag, so the format chunk is announced but its
    // content is gone.
    damaged.emplace_back(good.Bytes().begin(), good.Bytes().begin() + 20);  // cut inside the header
    damaged.push_back(good.Bytes());
    damaged.back()[8] = std::byte{'X'};  // not "WAVE"
    damaged.push_back(good.Bytes());
    // The count is 1, stored as 01 00, so clearing the low byte makes it 0.
    damaged.back()[22] = std::byte{0};            // no channels
    damaged.emplace_back(1000, std::byte{0x5A});  // noise
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const WavResult result = DecodeWav(damaged[i], "bad");
        EXPECT_FALSE(result.clip.has_value()) << "case " << i;
        EXPECT_FALSE(result.error.empty()) << "case " << i;
    }
}

// A few hundred bytes must not make the game allocate gigabytes or a clip of hours.
TEST(WavDecoder, AFileThatClaimsMoreThanItHoldsIsRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* what;
        // 0 stands for no patch, which is how the rate case keeps its header as written.
        std::size_t at;       // byte to overwrite
        std::uint32_t value;  // little-endian 32-bit value put there
        int rate;
        const char* reason;
        bool headerless = false;  // without "RIFF" and its size: starts at "WAVE", which SDL reads too
    };
    const Case cases[] = {{"a data chunk of 2 GB", 40, 0x8000012Cu, 48000, "\"data\" chunk claims 2147483948 bytes"},
                          {"a format chunk past the end", 16, 5000u, 48000, "\"fmt \" chunk claims 5000 bytes"},
                          {"a rate of 10 Hz", 0, 0, 10, "rate of 10 Hz"},
                          {"no RIFF header, a data chunk of 4 GB", 40, 0xFC000000u, 8000,
                           "\"data\" chunk claims 4227858432 bytes", true},
                          {"neither RIFF nor WAVE", 0, 0, 8000, "starts with neither", true}};
    for (const Case& c : cases) {
        // 50 mono frames are 100 data bytes, so the whole file is 144 bytes whatever its header
        // goes on to claim.
        WavBytes wav(1, c.rate, Sine16(5.0, c.rate, 50, 1));
        std::vector<std::byte>& bytes = wav.Bytes();
        // Writes the low byte first: 0x8000012C at 40 becomes 2C 01 00 80, which reads back as
        // 2147483948.
        for (int i = 0; c.at != 0 && i < 4; ++i) bytes[c.at + i] = static_cast<std::byte>((c.value >> (8 * i)) & 0xFF);
        // Done after the patch, because the offsets count from the full header. Dropping 8 bytes
        // leaves a file that starts at "WAVE"; dropping 9 takes the W as well, so it starts with
        // neither marker.
        if (c.headerless) bytes.erase(bytes.begin(), bytes.begin() + (c.at != 0 ? 8 : 9));
        const WavResult result = DecodeWav(wav.Span(), "bad");
        EXPECT_FALSE(result.clip.has_value()) << c.what;
        // Searched for anywhere in the message, since the reason is just a fragment of it.
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
    }
}

}  // namespace
}  // namespace engine
