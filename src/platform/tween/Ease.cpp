/*
 * Computes eased progress from a curve name and linear progress. Evaluate first settles the two
 * ends, then picks one formula; the power and bounce families share the helpers above it. Nothing
 * is stored between calls, so equal inputs give equal results.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Elastic: amplitude 1, period 0.3 (0.45 in-out); the phase puts the zero crossing at t = 0.
constexpr float kElastic = 2.0f * mathf::kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * mathf::kPi / 4.5f;

// Four parabolas with the same curvature, each shifted to its own low point. Since n = d * d, each
// arc meets the next at height 1. For t = 0.5 the second arc applies: t becomes about -0.045, and
// the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of a power curve: the in curve to the middle, the out curve after it.
float InOutPow(float t, float power) {
    // Both halves give 0.5 at the middle. With power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t =
    // 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact for every curve, so a tween lands on its end value and a yo-yo back on
    // its start, whatever the rounding inside the formulas.
    if (t <= 0.0f) return 0.0f;
    // Cutting off values above 1 also keeps the square roots of the circular curves from negative
    // arguments, which would give NaN.
    if (t >= 1.0f) return 1.0f;
    // What is left of the way: an out curve is its in curve run from the far end, 1 - in(u).
    const float u = 1.0f - t;
    // A table of formulas, one curve to a line.
    // clang-format off
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * mathf::kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * mathf::kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(mathf::kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - u * u;
        case Ease::InOutQuad: return InOutPow(t, 2.0f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - u * u * u;
        case Ease::InOutCubic: return InOutPow(t, 3.0f);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0f - u * u * u * u;
        case Ease::InOutQuart: return InOutPow(t, 4.0f);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1.0f - u * u * u * u * u;
        case Ease::InOutQuint: return InOutPow(t, 5.0f);
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (2.0f * u) * (2.0f * u)) + 1.0f) / 2.0f;
        // Negative until t = kBack / (kBack + 1), about 0.63; at t = 0.5 it is about -0.088.
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1.0f - (kBack + 1.0f) * u * u * u + kBack * u * u;
        case Ease::InOutBack: {
            // Runs from -1 at the middle to 0 at the end; at the middle both branches give 0.5.
            const float w = 2.0f * t - 2.0f;
            return t < 0.5f ? (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                            : (w * w * ((kBackInOut + 1.0f) * w + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            // Near t = 0 the angle is -0.75 * kElastic, a quarter turn back, so the sine is -1 and
            // the sum starts from 0.
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            // Both halves share this wave. At t = 0.5 it is -1, which makes each branch 0.5, so
            // the curve has no jump there.
            const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOut);
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * wave) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * wave) / 2.0f + 1.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(u);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625)
            // / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // clang-format on
    return t;
}

}  // namespace engine
