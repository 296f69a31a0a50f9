#pragma once

#include <compare>

// One launch of a replay: where the pull goes and when the flying character's ability is tapped.
struct Shot {
    float angle = 30.0f;       // launch direction, degrees counter-clockwise from +x (the pull points the other way)
    float length = 3.0f;       // pull length from the slingshot's centre, world units; 2.7 and more is full stretch
    float tapSeconds = -1.0f;  // seconds after the release to tap for the ability; negative: no tap

    bool operator==(const Shot&) const = default;
    auto operator<=>(const Shot&) const = default;
};
