#include "platform/tween/Oscillation.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {
namespace {

// A random number in [0, 1) that depends only on (seed, waypoint, draw): a waypoint can be
// recomputed at any time instead of being stored.
float Hash01(std::uint64_t seed, int waypoint, int draw) {
    const std::uint64_t key = static_cast<std::uint64_t>(waypoint) * 4u + static_cast<std::uint64_t>(draw) + 1u;
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * key;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A random vector with components in -1..1 on the axes that move, zero on the others.
Vector3 RandomIn(Vector3 mask, std::uint64_t seed, int waypoint) {
    auto axis = [&](float m, int draw) { return m != 0.0f ? Hash01(seed, waypoint, draw) * 2.0f - 1.0f : 0.0f; };
    return {axis(mask.x, 0), axis(mask.y, 1), axis(mask.z, 2)};
}

Vector3 Normalized(Vector3 v, Vector3 fallback) {
    const float m = v.Magnitude();
    return m > 1e-5f ? v / m : fallback;
}

Vector3 FirstAxis(Vector3 strength) {
    if (strength.x != 0.0f) return {1, 0, 0};
    if (strength.y != 0.0f) return {0, 1, 0};
    return {0, 0, 1};
}

// The line the shake swings along, before each waypoint turns off it.
Vector3 ShakeBase(Vector3 strength, std::uint64_t seed) {
    return Normalized(RandomIn(strength, seed, 0), FirstAxis(strength));
}

Vector3 ShakeWaypoint(Vector3 strength, Vector3 base, int segments, float randomness, bool fadeOut, std::uint64_t seed,
                      int i) {
    if (i <= 0 || i >= segments) return {};
    // Off the base line by up to `randomness`, towards a random perpendicular.
    const Vector3 side = RandomIn(strength, seed, i);
    const Vector3 perpendicular = Normalized(side - base * Dot(side, base), Vector3{});
    const float angle = Hash01(seed, i, 3) * randomness * mathf::kDeg2Rad;
    Vector3 direction = Normalized(base * std::cos(angle) + perpendicular * std::sin(angle), base);
    if (i % 2 == 0) direction = -direction;
    const float amplitude = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
    return Vector3::Scale(direction, strength) * amplitude;
}

Vector3 PunchWaypoint(Vector3 punch, int segments, float elasticity, int i) {
    if (i <= 0 || i >= segments) return {};
    const float amplitude = static_cast<float>(segments - i) / static_cast<float>(segments - 1);
    return i % 2 == 1 ? punch * amplitude : punch * (-amplitude * elasticity);
}

// Where progress t falls: the segment and how far along it.
void Locate(int segments, float t, int& segment, float& along) {
    const float scaled = mathf::Clamp01(t) * static_cast<float>(segments);
    segment = std::min(static_cast<int>(scaled), segments - 1);
    along = scaled - static_cast<float>(segment);
}

}  // namespace

int Oscillation::Segments(float duration, float vibrato) {
    const float count = std::round(std::max(0.0f, vibrato) * std::max(0.0f, duration));
    return count < 2.0f ? 2 : (count > 100000.0f ? 100000 : static_cast<int>(count));
}

Vector3 Oscillation::Shake(Vector3 strength, float duration, float vibrato, float randomness, bool fadeOut,
                           std::uint64_t seed, float t) {
    const int n = Segments(duration, vibrato);
    int s = 0;
    float f = 0.0f;
    Locate(n, t, s, f);
    randomness = mathf::Clamp(randomness, 0.0f, 180.0f);
    const Vector3 base = ShakeBase(strength, seed);
    return Vector3::Lerp(ShakeWaypoint(strength, base, n, randomness, fadeOut, seed, s),
                         ShakeWaypoint(strength, base, n, randomness, fadeOut, seed, s + 1), f);
}

Vector3 Oscillation::Punch(Vector3 punch, float duration, float vibrato, float elasticity, float t) {
    const int n = Segments(duration, vibrato);
    int s = 0;
    float f = 0.0f;
    Locate(n, t, s, f);
    elasticity = mathf::Clamp01(elasticity);
    return Vector3::Lerp(PunchWaypoint(punch, n, elasticity, s), PunchWaypoint(punch, n, elasticity, s + 1), f);
}

}  // namespace engine
