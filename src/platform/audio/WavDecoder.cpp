#include "platform/audio/WavDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 size = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// A clip longer than this is not a game sound but a mistake (or a hostile file).
constexpr double kLongestSeconds = 600.0;
constexpr int kLowestRate = 1000;     // Hz
constexpr int kHighestRate = 384000;  // Hz

std::uint32_t LittleEndian32(std::span<const std::byte> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | std::to_integer<std::uint32_t>(bytes[at + i]);
    return value;
}

bool StartsWith(std::span<const std::byte> bytes, const char (&tag)[5]) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), tag, 4) == 0;
}

// SDL allocates every chunk at the size its header claims before it reads it, so a file of a
// few hundred bytes can ask for gigabytes. Every chunk must fit in the bytes that follow it.
// SDL also reads a file that starts at the form type, without the "RIFF" header: its chunks
// start 4 bytes in, and they are checked the same way.
std::string CheckChunkSizes(std::span<const std::byte> bytes) {
    std::size_t first = 0;
    if (StartsWith(bytes, "RIFF")) {
        first = 12;  // after "RIFF", the size and "WAVE"
    } else if (StartsWith(bytes, "WAVE")) {
        first = 4;
    } else {
        return "not a WAV file: it starts with neither \"RIFF\" nor \"WAVE\"";
    }
    for (std::size_t at = first; at + 8 <= bytes.size();) {
        const std::uint32_t length = LittleEndian32(bytes, at + 4);
        const std::size_t available = bytes.size() - at - 8;
        if (length > available) {
            const std::string id(reinterpret_cast<const char*>(bytes.data() + at), 4);
            return "damaged: its \"" + id + "\" chunk claims " + std::to_string(length) + " bytes, only " +
                   std::to_string(available) + " follow";
        }
        at += 8 + length + (length & 1);  // chunks are padded to an even length
    }
    return {};
}

}  // namespace

WavResult DecodeWav(std::span<const std::byte> bytes, std::string name) {
    if (bytes.empty()) return {std::nullopt, "the file is empty"};
    if (std::string damage = CheckChunkSizes(bytes); !damage.empty()) return {std::nullopt, damage};
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (reader == nullptr) return {std::nullopt, SdlError("cannot read")};
    SDL_AudioSpec spec{};
    WavBuffer wav;
    if (SDL_LoadWAV_RW(reader, /*freesrc=*/1, &spec, &wav.data, &wav.size) == nullptr) {
        return {std::nullopt, SdlError("not a usable WAV file")};
    }
    if (spec.freq < kLowestRate || spec.freq > kHighestRate) {
        return {std::nullopt, "its rate of " + std::to_string(spec.freq) + " Hz is outside " +
                                  std::to_string(kLowestRate) + ".." + std::to_string(kHighestRate)};
    }
    const double bytesPerSecond = spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8.0);
    if (wav.size / bytesPerSecond > kLongestSeconds) return {std::nullopt, "it is longer than 10 minutes"};
    // The one-shot converter rather than a stream: in this SDL a resampling stream keeps the
    // last few milliseconds back even when flushed, and a clip must keep its end.
    const int channels = spec.channels == 1 ? 1 : 2;
    SDL_AudioCVT converter;
    if (SDL_BuildAudioCVT(&converter, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                          kSampleRate) < 0) {
        return {std::nullopt, SdlError("cannot convert its format")};
    }
    std::vector<Uint8> buffer(static_cast<std::size_t>(wav.size) * static_cast<std::size_t>(converter.len_mult));
    std::copy(wav.data, wav.data + wav.size, buffer.begin());
    converter.buf = buffer.data();
    converter.len = static_cast<int>(wav.size);
    converter.len_cvt = converter.len;  // stays so when the file is already in the mix format
    if (converter.needed && SDL_ConvertAudio(&converter) != 0) {
        return {std::nullopt, SdlError("cannot convert its samples")};
    }
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(channels);
    std::vector<float> samples(static_cast<std::size_t>(converter.len_cvt) / frameBytes *
                               static_cast<std::size_t>(channels));
    if (samples.empty()) return {std::nullopt, "holds no samples"};
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return {AudioClip(std::move(name), channels, std::move(samples)), ""};
}

}  // namespace engine
