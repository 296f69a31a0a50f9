#pragma once

#include <array>

#include "platform/core/Color.h"

namespace engine {

// A colour that changes over a normalised time 0..1 (a particle's age over its lifetime): up to
// kMaxKeys colour keys (with alpha) blended linearly, flat outside the first and last key.
// Fixed storage, so copying and evaluating never allocate.
class Gradient {
public:
    static constexpr int kMaxKeys = 8;
    struct Key {
        float time = 0.0f;  // 0..1
        Color color;
    };

    // Opaque white throughout: multiplying by it changes nothing.
    constexpr Gradient() { Add(0.0f, Color::White()); }
    static constexpr Gradient Constant(Color color) {
        Gradient g;
        g.keys_[0].color = color;
        return g;
    }
    // From `from` at time 0 to `to` at time 1.
    static constexpr Gradient Between(Color from, Color to) { return Constant(from).Add(1.0f, to); }

    // Adds a key; keys must come in increasing time. Beyond kMaxKeys keys the rest are ignored.
    constexpr Gradient& Add(float time, Color color) {
        if (count_ < kMaxKeys) keys_[static_cast<size_t>(count_++)] = {time, color};
        return *this;
    }
    constexpr int KeyCount() const { return count_; }

    constexpr Color Evaluate(float t) const {
        if (t <= keys_[0].time) return keys_[0].color;
        for (int i = 1; i < count_; ++i) {
            const Key& a = keys_[static_cast<size_t>(i - 1)];
            const Key& b = keys_[static_cast<size_t>(i)];
            if (t <= b.time) return b.time > a.time ? Color::Lerp(a.color, b.color, (t - a.time) / (b.time - a.time))
                                                    : b.color;
        }
        return keys_[static_cast<size_t>(count_ - 1)].color;
    }

private:
    std::array<Key, kMaxKeys> keys_{};
    int count_ = 0;
};

}  // namespace engine
