#pragma once

#include <cstdint>

#include "platform/core/Vector3.h"

namespace engine {

// The paths of shakes and punches: offsets from the start value at progress t (0..1, already
// eased). Both run through max(2, round(vibrato * duration)) straight segments between
// waypoints and start and end at offset zero. They are pure functions of their inputs, so a
// tween stores only the parameters and a replay follows the same path.
struct Oscillation {
    // Around the start: each waypoint swings to the other side, turned off the line by up to
    // `randomness` degrees (0: along one line, 180: anywhere), at most `strength` per axis,
    // shrinking linearly to zero when `fadeOut`. Axes of zero strength stay still.
    static Vector3 Shake(Vector3 strength, float duration, float vibrato, float randomness, bool fadeOut,
                         std::uint64_t seed, float t);
    // Towards the punch first, then back past the start by `elasticity` (0..1) of each swing,
    // the swings shrinking linearly to zero.
    static Vector3 Punch(Vector3 punch, float duration, float vibrato, float elasticity, float t);

    static int Segments(float duration, float vibrato);
};

}  // namespace engine
