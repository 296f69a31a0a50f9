#include "platform/audio/Voice.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Linear interpolation between the two frames around position. Past the last frame the
// next frame is the first one when looping (so the loop joins without a seam), else silence.
template <int kChannels>
void Sample(const AudioClip& clip, double position, bool loop, float& left, float& right) {
    const int frames = clip.Frames();
    const int index = static_cast<int>(position);
    const float t = static_cast<float>(position - index);
    const int next = index + 1 < frames ? index + 1 : (loop ? 0 : -1);
    const float* samples = clip.Samples().data();
    const float* a = samples + static_cast<std::ptrdiff_t>(index) * kChannels;
    const float* b = next >= 0 ? samples + static_cast<std::ptrdiff_t>(next) * kChannels : nullptr;
    const float aLeft = a[0];
    const float aRight = a[kChannels - 1];
    const float bLeft = b ? b[0] : 0.0f;
    const float bRight = b ? b[kChannels - 1] : 0.0f;
    left = aLeft + (bLeft - aLeft) * t;
    right = aRight + (bRight - aRight) * t;
}

// Works on copies of the voice's changing fields: the bus is a float array the compiler
// cannot prove apart from the voice's own floats, and every store to it would otherwise
// force them back to memory (measured: twice as slow).
// A silent clip (kSilent) moves through its frames exactly as a sounding one does, so it ends
// on the same frame, but reads and adds nothing.
template <int kChannels, bool kSilent>
bool MixFrames(Voice& voice, float* bus, const float* groupPitch, int frames, float fadeStep) {
    const AudioClip& clip = *voice.clip;
    const double length = clip.Frames();
    const double pitch = voice.pitch;
    const bool loop = voice.loop;
    const bool stopping = voice.stopping;
    double position = voice.position;
    Smoother gain = voice.gain;
    float fade = voice.fade;
    bool sounding = true;
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!loop) {
                sounding = false;
                break;
            }
            position -= length * static_cast<int>(position / length);
        }
        const float level = gain.Next() * fade;
        if constexpr (!kSilent) {
            float left = 0.0f;
            float right = 0.0f;
            Sample<kChannels>(clip, position, loop, left, right);
            bus[2 * i] += left * level;
            bus[2 * i + 1] += right * level;
        }
        position += pitch * groupPitch[i];
        if (stopping) {
            fade -= fadeStep;
            if (fade <= 0.0f) {
                sounding = false;
                break;
            }
        }
    }
    voice.position = position;
    voice.gain = gain;
    voice.fade = fade;
    return sounding;
}

// Adds `step` to `position` up to `frames` times, one addition per frame while the position
// is below `limit` before it, to exactly the double that as many additions in a row give; returns
// how many it made. Within one binade [2^(e-1), 2^e) every double is a whole multiple of the
// binade's spacing u, and rounding (P + q)·u to a multiple of u gives (P + round(q))·u unless q
// lies exactly halfway: there each addition adds the same whole number of spacings, so a run
// of them is one multiplication. A halfway step (its rounding depends on P's parity), a run that
// would leave the binade and a position at or below zero go one addition at a time.
int AddWhileBelow(double& position, double step, int frames, double limit) {
    constexpr std::int64_t kTop = std::int64_t{1} << 53;  // the binade's end, in spacings
    int done = 0;
    while (done < frames && position < limit) {
        int exponent = 0;
        (void)std::frexp(position, &exponent);
        const double spacing = std::ldexp(1.0, exponent - 53);
        const double q = step / spacing;  // a power-of-two scaling: exact
        const double rounded = std::nearbyint(q);
        if (!(position > 0.0) || !(step > 0.0) || std::fabs(q - rounded) == 0.5 || rounded >= 0x1p52) {
            position += step;
            ++done;
            continue;
        }
        const auto p = static_cast<std::int64_t>(position / spacing);
        const auto s = static_cast<std::int64_t>(rounded);
        if (s == 0) return frames;  // each addition rounds back to the same position
        std::int64_t run = std::min<std::int64_t>(frames - done, (kTop - 1 - p) / s);
        // Positions p + j·s for j = 0 .. run - 1 are each checked against the limit first.
        if (const double l = limit / spacing; l < static_cast<double>(kTop)) {
            const auto below = static_cast<std::int64_t>(std::ceil(l)) - p;  // > 0: position < limit
            run = std::min(run, (below + s - 1) / s);
        }
        if (run == 0) {
            position += step;  // across into the next binade
            ++done;
            continue;
        }
        position = static_cast<double>(p + run * s) * spacing;
        done += static_cast<int>(run);
    }
    return done;
}

}  // namespace

namespace {

// Frame by frame, as MixFrames moves (pitch(i) is the rate of frame i), reading nothing. On
// copies of the changing fields, as MixFrames works, so that they stay in registers.
template <class Pitch>
void Walk(Voice& voice, Pitch pitch, int frames, float fadeStep) {
    const double length = voice.clip->Frames();
    const bool loop = voice.loop;
    const bool stopping = voice.stopping;
    double position = voice.position;
    Smoother gain = voice.gain;
    float fade = voice.fade;
    bool sounding = true;
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!loop) {
                sounding = false;
                break;
            }
            position -= length * static_cast<int>(position / length);
        }
        (void)gain.Next();
        position += pitch(i);
        if (stopping) {
            fade -= fadeStep;
            if (fade <= 0.0f) {
                sounding = false;
                break;
            }
        }
    }
    voice.position = position;
    voice.gain = gain;
    voice.fade = fade;
    if (!sounding) voice.clip = nullptr;
}

}  // namespace

void Voice::Skip(float groupPitch, int frames, float fadeStep) {
    const double step = static_cast<double>(pitch) * groupPitch;  // as Mix multiplies them
    if (stopping || std::isnan(position) || !(step > 0.0)) {
        Walk(
            *this, [step](int) { return step; }, frames, fadeStep);
        return;
    }
    // Runs of additions up to the clip's end, then the end or the loop's wrap as Walk takes it.
    const double length = clip->Frames();
    for (int done = 0; done < frames;) {
        const int moved = AddWhileBelow(position, step, frames - done, length);
        gain.Skip(moved);
        done += moved;
        if (done == frames) return;
        if (!loop) {
            clip = nullptr;
            return;
        }
        position -= length * static_cast<int>(position / length);
        (void)gain.Next();
        position += step;
        ++done;
    }
}

void Voice::Skip(const float* groupPitch, int frames, float fadeStep) {
    const double rate = pitch;
    Walk(*this, [rate, groupPitch](int i) { return rate * groupPitch[i]; }, frames, fadeStep);
}

void Voice::Mix(float* bus, const float* groupPitch, int frames, float fadeStep) {
    const bool sounding = clip->IsSilent()        ? MixFrames<1, true>(*this, bus, groupPitch, frames, fadeStep)
                          : clip->Channels() == 1 ? MixFrames<1, false>(*this, bus, groupPitch, frames, fadeStep)
                                                  : MixFrames<2, false>(*this, bus, groupPitch, frames, fadeStep);
    if (!sounding) clip = nullptr;
}

}  // namespace engine
