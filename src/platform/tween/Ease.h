#pragma once

#include <cstdint>

namespace engine {

// The classic easing curves. Each maps progress t in 0..1 to eased progress, 0 at t = 0 and 1
// at t = 1; back and elastic overshoot on the way (back by 1.70158, elastic with amplitude 1 and
// a period of 0.3, or 0.45 for in-out).
// One family of curves to a line.
// clang-format off
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// What a tween uses when its definition names no easing.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress of t (taken as 0..1; values outside are clamped).
float Evaluate(Ease ease, float t);

}  // namespace engine
