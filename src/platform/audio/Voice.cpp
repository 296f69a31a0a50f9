#include "platform/audio/Voice.h"

#include "platform/audio/AudioClip.h"

#include <cmath>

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

// True when every sum position + k * step for k = 0..frames is exact in a double: both are whole
// multiples of one power of two small enough that the largest sum still fits the mantissa. Then
// `frames` additions of the step land exactly where one multiplication does.
bool ExactRun(double position, double step, int frames) {
    if (!(step > 0.0) || position < 0.0) return false;
    int exponent = 0;
    (void)std::frexp(position + step * frames, &exponent);  // the largest sum is below 2^exponent
    const int shift = 52 - exponent;
    const double p = std::ldexp(position, shift), s = std::ldexp(step, shift);
    return p == std::trunc(p) && s == std::trunc(s);
}

}  // namespace

namespace {

// Frame by frame, as MixFrames moves (pitch(i) is the rate of frame i), reading nothing.
template <class Pitch>
void Walk(Voice& voice, Pitch pitch, int frames, float fadeStep) {
    const double length = voice.clip->Frames();
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= length) {
            if (!voice.loop) {
                voice.clip = nullptr;
                return;
            }
            voice.position -= length * static_cast<int>(voice.position / length);
        }
        (void)voice.gain.Next();
        voice.position += pitch(i);
        if (voice.stopping) {
            voice.fade -= fadeStep;
            if (voice.fade <= 0.0f) {
                voice.clip = nullptr;
                return;
            }
        }
    }
}

}  // namespace

void Voice::Skip(float groupPitch, int frames, float fadeStep) {
    const double step = static_cast<double>(pitch) * groupPitch;  // as Mix multiplies them
    // A voice that neither ends, loops round nor fades in these frames only moves on: with an
    // exact run that is one multiplication instead of a frame-by-frame walk.
    if (!stopping && ExactRun(position, step, frames) && position + step * (frames - 1) < clip->Frames()) {
        gain.Skip(frames);
        position += step * frames;
        return;
    }
    Walk(*this, [step](int) { return step; }, frames, fadeStep);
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
