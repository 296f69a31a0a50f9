#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Uniform random numbers. One generator per engine; the same seed gives the same draws on
// every machine (the conversions to floats and ranges are ours, not the library's).
class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // The same position of the same stream: the same draws follow.
    bool operator==(const Random&) const = default;

    // In [0, 1].
    float Value();
    // In [min, max] (either order).
    float Range(float min, float max);
    // In [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
