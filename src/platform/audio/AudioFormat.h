#pragma once

namespace engine {

// Every clip, bus and device buffer of the engine uses this one format, so nothing in the
// mix ever converts: 48 kHz, 32-bit float samples, interleaved stereo at the output.
inline constexpr int kSampleRate = 48000;  // frames per second
inline constexpr int kOutputChannels = 2;  // left, right

}  // namespace engine
