#pragma once

#include <string>

namespace engine {

class AudioClip;

// The bytes of a WAV file holding clip as 16-bit PCM at kSampleRate, its channels as they are.
// Samples beyond full scale are clamped. For listening to synthesised sounds outside the game.
std::string EncodeWav(const AudioClip& clip);

}  // namespace engine
