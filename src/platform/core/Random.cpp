/*
 * Draws 64-bit numbers from one engine and shapes them into floats and ints, so the order of calls
 * decides which value each caller gets.
 */
#include "platform/core/Random.h"

namespace engine {

float Random::Value() {
    // 24 random bits over 2^24 - 1, so both ends can come out.
    const std::uint64_t bits = engine_() >> 40;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    // Returns before drawing, so an empty range leaves the sequence where it was.
    if (maxExclusive <= min) return min;
    // Widened before subtracting: -2000000000 to 2000000000 spans 4000000000, which overflows an
    // int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

}  // namespace engine
