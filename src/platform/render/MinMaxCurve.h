#pragma once

#include "platform/core/Random.h"
#include "platform/render/Curve.h"

namespace engine {

class AssetReader;

// A start value of a particle (lifetime, speed, size, rotation): a constant, a value drawn
// uniformly between two constants, or a curve over the emission cycle (the value of a particle
// emitted at 30 % of the cycle is the curve at 0.3), scaled by a multiplier.
struct MinMaxCurve {
    enum class Mode { Constant, RandomBetweenTwoConstants, Curve };

    Mode mode = Mode::Constant;
    float min = 0.0f;         // the constant, or the lower end of the range
    float max = 0.0f;         // the upper end of the range
    Curve curve;              // Curve only
    float multiplier = 1.0f;  // Curve only: the curve's values are multiplied by it

    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
    constexpr MinMaxCurve(float a, float b) : mode(Mode::RandomBetweenTwoConstants), min(a), max(b) {}
    constexpr MinMaxCurve(const Curve& c, float scale = 1.0f) : mode(Mode::Curve), curve(c), multiplier(scale) {}

    // The value for a particle emitted at `cycleTime` (0..1 of the cycle); draws from `random`
    // only for a range.
    float Evaluate(float cycleTime, Random& random) const {
        switch (mode) {
            case Mode::RandomBetweenTwoConstants:
                return random.Range(min, max);
            case Mode::Curve:
                return curve.Evaluate(cycleTime) * multiplier;
            case Mode::Constant:
                break;
        }
        return min;
    }

    // From a JSON object: {"constant": c}, {"min": a, "max": b}, or
    // {"curve": [[time, value], ...], "multiplier": m}. Anything else is an error naming the field.
    void Load(AssetReader& reader);
};

}  // namespace engine
