#pragma once

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/render/Gradient.h"

namespace engine {

// A start colour of a particle: a constant, a colour mixed at random between two colours, or a
// gradient over the emission cycle.
struct MinMaxGradient {
    enum class Mode { kColor, kRandomBetweenTwoColors, kGradient };

    Mode mode = Mode::kColor;
    Color min = Color::White();  // the constant, or one end of the mix
    Color max = Color::White();  // the other end of the mix
    Gradient gradient;           // kGradient only

    constexpr MinMaxGradient() = default;
    constexpr MinMaxGradient(Color constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
    constexpr MinMaxGradient(Color a, Color b) : mode(Mode::kRandomBetweenTwoColors), min(a), max(b) {}
    constexpr MinMaxGradient(const Gradient& g) : mode(Mode::kGradient), gradient(g) {}  // NOLINT

    // The colour for a particle emitted at `cycleTime` (0..1 of the cycle).
    Color Evaluate(float cycleTime, Random& random) const {
        switch (mode) {
            case Mode::kRandomBetweenTwoColors: return Color::Lerp(min, max, random.Value());
            case Mode::kGradient: return gradient.Evaluate(cycleTime);
            case Mode::kColor: break;
        }
        return min;
    }
};

}  // namespace engine
