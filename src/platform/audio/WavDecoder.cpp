#include "platform/audio/WavDecoder.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

struct WavBuffer {
  Uint8* data = nullptr;
  Uint32 size = 0;
  ~WavBuffer() { SDL_FreeWAV(data); }
};

struct StreamDeleter {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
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
  const int channels = spec.channels == 1 ? 1 : 2;
  std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, static_cast<Uint8>(channels), kSampleRate));
  if (!stream) return {std::nullopt, SdlError("cannot convert its format")};
  if (SDL_AudioStreamPut(stream.get(), wav.data, static_cast<int>(wav.size)) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    return {std::nullopt, SdlError("cannot convert its samples")};
  }
  const int available = SDL_AudioStreamAvailable(stream.get());
  std::vector<float> samples(static_cast<std::size_t>(available) / sizeof(float));
  const int got = SDL_AudioStreamGet(stream.get(), samples.data(), available);
  if (got < 0) return {std::nullopt, SdlError("cannot convert its samples")};
  samples.resize(static_cast<std::size_t>(got) / sizeof(float) / static_cast<std::size_t>(channels) *
                 static_cast<std::size_t>(channels));
  if (samples.empty()) return {std::nullopt, "holds no samples"};
  return {AudioClip(std::move(name), channels, std::move(samples)), ""};
}

}  // namespace engine
