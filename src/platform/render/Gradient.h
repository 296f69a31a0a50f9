#pragma once

#include "platform/core/Color.h"
#include "platform/render/KeyframeTrack.h"

namespace engine {

// A colour that changes over a normalised time 0..1 (a particle's age over its lifetime): colour
// keys with alpha, blended linearly.
class Gradient : public KeyframeTrack<Color> {
public:
    // Opaque white throughout: multiplying by it changes nothing.
    constexpr Gradient() : KeyframeTrack(Color::White()) {}
    static constexpr Gradient Constant(Color color) { return Gradient(color); }
    // From `from` at time 0 to `to` at time 1.
    static constexpr Gradient Between(Color from, Color to) { return Gradient(from).Add(1.0f, to); }

    // Adds a key; keys must come in increasing time. Beyond kMaxKeys keys the rest are ignored.
    constexpr Gradient& Add(float time, Color color) {
        Append(time, color);
        return *this;
    }

private:
    constexpr explicit Gradient(Color constant) : KeyframeTrack(constant) {}
};

}  // namespace engine
