/*
 * Builds a WAV file in a string: a 44-byte header whose size fields are worked out from the sample
 * count beforehand, then the samples in the clip's own order.
 */
#include "platform/audio/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

// WAV is little-endian whatever the machine.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

constexpr int kBytesPerSample = 2;

}  // namespace

std::string EncodeWav(const AudioClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * kBytesPerSample);
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts the bytes after this field: 36 of header plus the samples. A stereo clip of 100
    // frames has 400 sample bytes, so 436 is written.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kSampleRate * channels * kBytesPerSample, 4);  // bytes per second
    PutLittleEndian(out, channels * kBytesPerSample, 2);                // bytes per frame
    PutLittleEndian(out, 8 * kBytesPerSample, 2);                       // bits per sample
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : clip.Samples()) {
        // Clamping first keeps the result within 16 bits; scaling by 32767 maps 1.0 to 32767 and
        // -1.0 to -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace engine
