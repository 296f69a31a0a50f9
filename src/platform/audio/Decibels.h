#pragma once

namespace engine {

// The quietest level the mixer distinguishes. A fader at or below it is silent, so the
// volume slider's minimum of 0.0001 (−80 dB) really mutes.
inline constexpr float kSilenceDecibels = -80.0f;

// 20·log10(gain): 1 → 0 dB, 0.5 → −6.02 dB, 0.0001 → −80 dB. Gains at or below 0.0001,
// zero, negative and NaN all give kSilenceDecibels, so the result is always finite.
float LinearToDecibels(float gain);

// 10^(dB/20): 0 dB → 1, +6.02 dB → 2. At or below kSilenceDecibels (and NaN) the gain is
// exactly 0, not 0.0001, so a muted group adds nothing to the mix.
float DecibelsToLinear(float decibels);

}  // namespace engine
