#pragma once

#include <array>

namespace engine {

// A number that changes over a normalised time 0..1 (a particle's age over its lifetime, or the
// time within an emission cycle): up to kMaxKeys keys joined by straight lines, flat before the
// first key and after the last. Fixed storage, so copying and evaluating never allocate.
class Curve {
public:
    static constexpr int kMaxKeys = 8;
    struct Key {
        float time = 0.0f;   // 0..1
        float value = 0.0f;  // any unit the user gives it
    };

    // The constant 1.
    constexpr Curve() { Add(0.0f, 1.0f); }
    static constexpr Curve Constant(float value) { return Curve(value); }
    // A curve whose first key is (time, value); add the others with Add.
    static constexpr Curve StartingAt(float time, float value) {
        Curve c;
        c.keys_[0] = {time, value};
        return c;
    }
    // From `from` at time 0 to `to` at time 1.
    static constexpr Curve Linear(float from, float to) {
        Curve c(from);
        c.Add(1.0f, to);
        return c;
    }

    // Adds a key; keys must come in increasing time. Beyond kMaxKeys keys the rest are ignored.
    constexpr Curve& Add(float time, float value) {
        if (count_ < kMaxKeys) keys_[static_cast<size_t>(count_++)] = {time, value};
        return *this;
    }
    constexpr int KeyCount() const { return count_; }
    constexpr Key GetKey(int index) const { return keys_[static_cast<size_t>(index)]; }

    constexpr float Evaluate(float t) const {
        if (t <= keys_[0].time) return keys_[0].value;
        for (int i = 1; i < count_; ++i) {
            const Key a = keys_[static_cast<size_t>(i - 1)], b = keys_[static_cast<size_t>(i)];
            if (t <= b.time) return b.time > a.time ? a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time)
                                                    : b.value;
        }
        return keys_[static_cast<size_t>(count_ - 1)].value;
    }

private:
    explicit constexpr Curve(float constant) { Add(0.0f, constant); }
    std::array<Key, kMaxKeys> keys_{};
    int count_ = 0;
};

}  // namespace engine
