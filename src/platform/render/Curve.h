#pragma once

#include "platform/render/KeyframeTrack.h"

namespace engine {

// A number that changes over a normalised time 0..1 (a particle's age over its lifetime, or the
// time within an emission cycle): keys joined by straight lines.
class Curve : public KeyframeTrack<float> {
public:
    // The constant 1.
    constexpr Curve() : KeyframeTrack(1.0f) {}
    static constexpr Curve Constant(float value) { return Curve(value); }
    // A curve whose first key is (time, value); add the others with Add.
    static constexpr Curve StartingAt(float time, float value) {
        Curve c(value);
        c.MoveFirst(time);
        return c;
    }
    // From `from` at time 0 to `to` at time 1.
    static constexpr Curve Linear(float from, float to) { return Curve(from).Add(1.0f, to); }

    // Adds a key; keys must come in increasing time. Beyond kMaxKeys keys the rest are ignored.
    constexpr Curve& Add(float time, float value) {
        Append(time, value);
        return *this;
    }

private:
    constexpr explicit Curve(float constant) : KeyframeTrack(constant) {}
};

}  // namespace engine
