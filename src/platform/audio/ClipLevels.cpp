#include "platform/audio/ClipLevels.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine {
namespace {

// Silence is a very low level rather than minus infinity, so the figures print and compare.
double ToDecibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-10)); }

}  // namespace

ClipLevels ClipLevels::Of(const AudioClip& clip) {
    double peak = 0.0;
    double sumSquares = 0.0;
    for (float sample : clip.Samples()) {
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
        sumSquares += static_cast<double>(sample) * sample;
    }
    const std::size_t count = std::max<std::size_t>(clip.Samples().size(), 1);
    return {ToDecibels(peak), ToDecibels(std::sqrt(sumSquares / static_cast<double>(count)))};
}

}  // namespace engine
