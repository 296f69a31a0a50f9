#pragma once

#include <cstdint>

// The generator's random numbers: SplitMix64, written out so that a seed gives the same levels
// on every compiler and standard library (the <random> distributions differ between them).
class LevelRng {
public:
    explicit LevelRng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // An integer in [lo, hi], both included; lo when hi < lo.
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // A float in [lo, hi).
    float Uniform(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
    }
    // True with probability p (0..1).
    bool Chance(float p) { return Uniform(0.0f, 1.0f) < p; }

private:
    std::uint64_t state_;
};
