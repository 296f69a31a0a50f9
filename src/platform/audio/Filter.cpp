/*
 * Filters a signal sample by sample with memory kept between calls, so one Filter serves one
 * signal, fed in time order. Process retunes while the cutoff sweeps, then runs one of two shapes.
 * Tune computes the coefficients of both and leaves the memory alone, so a retune does not restart
 * the filter.
 */
#include "platform/audio/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Oscillator.h"

namespace engine {
namespace {

// A gliding cutoff is retuned every 16 samples (0.3 ms): smooth to the ear, and it spares
// the trigonometry of every sample.
constexpr int kRetuneInterval = 16;

}  // namespace

Filter::Filter(const FilterDef& def) : def_(def) { Tune(def_.cutoff); }

float Filter::Process(float input, double seconds) {
    if (def_.mode == FilterMode::None) return input;
    // The counter starts at 0, so sample 0 retunes and sets it to 16, and the next retune falls on
    // sample 16. A target of 0 means no sweep.
    if (def_.sweep.to > 0.0f && --untilRetune_ <= 0) {
        Tune(SweptHertz(def_.cutoff, def_.sweep, seconds));
        untilRetune_ = kRetuneInterval;
    }
    return def_.shape == FilterShape::Biquad ? Biquad(input) : OnePole(input);
}

void Filter::Tune(double hertz) {
    // Keeps w0 off 0 and pi, where the sine vanishes and the biquad degenerates; at 48 kHz the
    // upper bound is 21600 Hz.
    const double w0 = 2.0 * std::numbers::pi * std::clamp(hertz, 10.0, 0.45 * kSampleRate) / kSampleRate;
    coefficient_ = 1.0 - std::exp(-w0);
    const double cosine = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * def_.q);
    const double a0 = 1.0 + alpha;
    switch (def_.mode) {
        case FilterMode::LowPass:
            b0_ = b2_ = (1.0 - cosine) / 2.0 / a0;
            b1_ = (1.0 - cosine) / a0;
            break;
        case FilterMode::HighPass:
            b0_ = b2_ = (1.0 + cosine) / 2.0 / a0;
            b1_ = -(1.0 + cosine) / a0;
            break;
        case FilterMode::BandPass:
            b0_ = alpha / a0;
            b1_ = 0.0;
            b2_ = -alpha / a0;
            break;
        case FilterMode::None:
            break;
    }
    a1_ = -2.0 * cosine / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Filter::Biquad(float input) {
    const double output = b0_ * input + z1_;
    // Needs the previous z2_, so it must run before z2_ is updated.
    z1_ = b1_ * input - a1_ * output + z2_;
    z2_ = b2_ * input - a2_ * output;
    return static_cast<float>(output);
}

float Filter::OnePole(float input) {
    low_ += coefficient_ * (input - low_);
    switch (def_.mode) {
        case FilterMode::LowPass:
            return static_cast<float>(low_);
        case FilterMode::HighPass:
            return static_cast<float>(input - low_);
        case FilterMode::BandPass:
            // low_ is already updated for this sample, so input - low_ is the high-pass output.
            lowOfHigh_ += coefficient_ * ((input - low_) - lowOfHigh_);
            return static_cast<float>(lowOfHigh_);
        case FilterMode::None:
            break;
    }
    return input;
}

}  // namespace engine
