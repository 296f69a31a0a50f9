#include "platform/audio/WavDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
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

}  // namespace

WavResult DecodeWav(std::span<const std::byte> bytes, std::string name) {
    if (bytes.empty()) return {std::nullopt, "the file is empty"};
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (reader == nullptr) return {std::nullopt, SdlError("cannot read")};
    SDL_AudioSpec spec{};
    WavBuffer wav;
    if (SDL_LoadWAV_RW(reader, /*freesrc=*/1, &spec, &wav.data, &wav.size) == nullptr) {
        return {std::nullopt, SdlError("not a usable WAV file")};
    }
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
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    if (samples.empty()) return {std::nullopt, "holds no samples"};
    return {AudioClip(std::move(name), channels, std::move(samples)), ""};
}

}  // namespace engine
