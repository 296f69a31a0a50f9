#pragma once

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/render/Gradient.h"

namespace engine {

// A start colour of a particle: a constant, a colour mixed at random between two colours, or a
// gradient over the emission cycle.
struct MinMaxGradient {
    enum class Mode { Color, RandomBetweenTwoColors, Gradient };

    Mode mode = Mode::Color;
    Color min = Color::White();  // the constant, or one end of the mix
    Color max = Color::White();  // the other end of the mix
    Gradient gradient;           // Gradient only

    constexpr MinMaxGradient() = default;
    constexpr MinMaxGradient(Color constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
    constexpr MinMaxGradient(Color a, Color b) : mode(Mode::RandomBetweenTwoColors), min(a), max(b) {}
    constexpr MinMaxGradient(const Gradient& g) : mode(Mode::Gradient), gradient(g) {}  // NOLINT

    // The colour for a particle emitted at `cycleTime` (0..1 of the cycle).
    Color Evaluate(float cycleTime, Random& random) const {
        switch (mode) {
            case Mode::RandomBetweenTwoColors:
                return Color::Lerp(min, max, random.Value());
            case Mode::Gradient:
                return gradient.Evaluate(cycleTime);
            case Mode::Color:
                break;
        }
        return min;
    }
};

}  // namespace engine
