// Feeds arbitrary bytes to the WAV decoder, as a damaged or hostile assets/sounds/*.wav would.
// Beyond "no crash, no leak, no undefined behaviour": a rejection says why, and an accepted
// file is a clip of one or two channels with whole frames.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/audio/WavDecoder.h"

namespace {

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "wav_decoder: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::WavResult result = engine::DecodeWav(std::as_bytes(std::span(data, size)), "fuzz");
    if (!result.clip) {
        if (result.error.empty()) Broken("a rejection without a reason");
        return 0;
    }
    const engine::AudioClip& clip = *result.clip;
    if (clip.Channels() != 1 && clip.Channels() != 2) Broken("a clip of neither one nor two channels");
    if (clip.Samples().size() != static_cast<std::size_t>(clip.Frames()) * clip.Channels()) Broken("a torn frame");
    return 0;
}
