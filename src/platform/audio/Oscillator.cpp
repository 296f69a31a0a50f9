#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioFormat.h"

namespace engine {
namespace {

// The correction that rounds off a step discontinuity over the sample on either side of it;
// t is the phase, dt the phase advanced per sample.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

double SweptHertz(double from, const SweepDef& sweep, double seconds) {
    if (sweep.to <= 0.0f || sweep.time <= 0.0f) return from;
    const double t = std::clamp(seconds / sweep.time, 0.0, 1.0);
    if (sweep.curve == SweepCurve::Linear || from <= 0.0) return from + (sweep.to - from) * t;
    return from * std::pow(sweep.to / from, t);
}

Oscillator::Oscillator(Wave wave, float duty, std::uint32_t seed)
    : wave_(wave), duty_(duty), random_(seed == 0 ? 0x9E3779B9u : seed) {
    if (wave_ == Wave::Noise) held_ = RandomValue();
}

float Oscillator::Next(double hertz) {
    const double dt = std::min(hertz / kSampleRate, 0.5);
    if (wave_ == Wave::Noise) return Noise(dt);
    const double t = phase_;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Square:
            value = SquareWithoutOffset(t, dt);
            break;
        case Wave::Triangle:
            value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
            break;
        case Wave::Noise:
            break;
    }
    phase_ = Wrap(phase_ + dt);
    return static_cast<float>(value);
}

// A square of any duty but one half averages 2·duty − 1, a DC offset that would waste
// headroom and thump at every note's start and end: take it off and rescale so the wave still
// spans at most -1..1.
double Oscillator::SquareWithoutOffset(double t, double dt) const {
    const double square = (t < duty_ ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(Wrap(t - duty_), dt);
    const double offset = 2.0 * duty_ - 1.0;
    return (square - offset) / (1.0 + std::abs(offset));
}

float Oscillator::Noise(double increment) {
    if (increment <= 0.0) return RandomValue();  // white: a new value every sample
    phase_ += increment;
    if (phase_ >= 1.0) {
        phase_ = Wrap(phase_);
        held_ = RandomValue();
    }
    return held_;
}

float Oscillator::RandomValue() {
    // xorshift32: cheap, and the same seed gives the same sound on every machine.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(random_) / 2147483648.0f - 1.0f;
}

}  // namespace engine
