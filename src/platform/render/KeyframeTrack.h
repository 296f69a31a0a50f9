#pragma once

#include <array>
#include <type_traits>

#include "platform/core/Color.h"

namespace engine {

// Values keyed along a normalised time 0..1, joined by straight blends, flat before the first key
// and after the last: the common ground of Curve (numbers) and Gradient (colours). Up to kMaxKeys
// keys in fixed storage, so copying and evaluating never allocate. Always holds at least one key.
template <class T>
class KeyframeTrack {
public:
    static constexpr int kMaxKeys = 8;
    struct Key {
        float time = 0.0f;  // 0..1
        T value{};
    };

    constexpr int KeyCount() const { return count_; }
    constexpr Key GetKey(int index) const { return keys_[static_cast<size_t>(index)]; }

    constexpr T Evaluate(float t) const {
        if (t <= keys_[0].time) return keys_[0].value;
        for (int i = 1; i < count_; ++i) {
            const Key& a = keys_[static_cast<size_t>(i - 1)];
            const Key& b = keys_[static_cast<size_t>(i)];
            if (t <= b.time) return b.time > a.time ? Mix(a.value, b.value, (t - a.time) / (b.time - a.time)) : b.value;
        }
        return keys_[static_cast<size_t>(count_ - 1)].value;
    }

protected:
    constexpr explicit KeyframeTrack(T first) { keys_[0] = {0.0f, first}; }
    // Keys must come in increasing time; beyond kMaxKeys the rest are ignored.
    constexpr void Append(float time, T value) {
        if (count_ < kMaxKeys) keys_[static_cast<size_t>(count_++)] = {time, value};
    }
    constexpr void MoveFirst(float time) { keys_[0].time = time; }

private:
    static constexpr T Mix(const T& a, const T& b, float f) {
        if constexpr (std::is_same_v<T, Color>)
            return Color::Lerp(a, b, f);
        else
            return a + (b - a) * f;
    }

    std::array<Key, kMaxKeys> keys_{};
    int count_ = 1;
};

}  // namespace engine
