#pragma once

#include "platform/core/Color.h"
#include "platform/core/Random.h"

namespace engine {

// A start value of a particle: a constant, or drawn uniformly between two values.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;
    bool random = false;  // false: always `min`

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
    constexpr MinMaxFloat(float a, float b) : min(a), max(b), random(true) {}

    float Evaluate(Random& random) const { return this->random ? random.Range(min, max) : min; }
};

// A start colour: a constant, or mixed at random between two colours.
struct MinMaxColor {
    Color min = Color::White();
    Color max = Color::White();
    bool random = false;

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}  // NOLINT
    constexpr MinMaxColor(Color a, Color b) : min(a), max(b), random(true) {}

    Color Evaluate(Random& random) const { return this->random ? Color::Lerp(min, max, random.Value()) : min; }
};

}  // namespace engine
