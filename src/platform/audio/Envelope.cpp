/*
 * Computes an ADSR level from time alone, keeping no state between calls, so times may be asked
 * for in any order.
 */
#include "platform/audio/Envelope.h"

namespace engine {
namespace {

// The strict comparisons skip a stage of length 0, so nothing is divided by zero: attack 0 with
// decay 0.1 gives 1 at time 0.
double HeldLevel(const EnvelopeDef& envelope, double seconds) {
    if (seconds < envelope.attack) return seconds / envelope.attack;
    const double decayed = seconds - envelope.attack;
    if (decayed < envelope.decay) return 1.0 - (1.0 - envelope.sustain) * decayed / envelope.decay;
    return envelope.sustain;
}

}  // namespace

float EnvelopeLevel(const EnvelopeDef& envelope, double seconds, double releaseAt) {
    if (seconds < 0.0) return 0.0f;
    if (seconds < releaseAt) return static_cast<float>(HeldLevel(envelope, seconds));
    const double released = seconds - releaseAt;
    if (released >= envelope.release) return 0.0f;
    const double start = HeldLevel(envelope, releaseAt);
    return static_cast<float>(start * (1.0 - released / envelope.release));
}

}  // namespace engine
