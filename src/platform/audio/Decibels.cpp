#include "platform/audio/Decibels.h"

#include <cmath>

namespace engine {

float LinearToDecibels(float gain) {
    const float silentGain = 0.0001f;
    if (!(gain > silentGain)) return kSilenceDecibels;  // also catches NaN
    return 20.0f * std::log10(gain);
}

float DecibelsToLinear(float decibels) {
    if (!(decibels > kSilenceDecibels)) return 0.0f;  // also catches NaN
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
