#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A synthesised sound, as written in assets/sounds/*.json (docs/sound-patches.md). The
// reader fills these; the synthesiser turns them into clips at load.

enum class Wave { Sine, Square, Saw, Triangle, Noise };

enum class SweepCurve {
    Exponential,  // equal musical steps per second: what a falling pitch sounds like
    Linear,
};

// A glide of a frequency from its start value to `to`.
struct SweepDef {
    float to = 0.0f;    // Hz, 1..20000; 0 means no sweep
    float time = 0.0f;  // seconds to get there, > 0 when there is a sweep; held afterwards
    SweepCurve curve = SweepCurve::Exponential;
};

// Attack, decay, sustain, release: the loudness of a layer over its note.
struct EnvelopeDef {
    float attack = 0.005f;  // seconds from silence to full, 0..30
    float decay = 0.1f;     // seconds from full down to sustain, 0..30
    float sustain = 1.0f;   // level held while the note is held, 0..1
    float release = 0.05f;  // seconds from the note's end down to silence, 0..30
};

enum class FilterMode { None, LowPass, HighPass, BandPass };

enum class FilterShape {
    Biquad,   // 12 dB per octave, with resonance (q)
    OnePole,  // 6 dB per octave, gentle, no resonance
};

struct FilterDef {
    FilterMode mode = FilterMode::None;
    FilterShape shape = FilterShape::Biquad;
    float cutoff = 1000.0f;  // Hz, 10..20000 (band-pass: the centre)
    float q = 0.7071f;       // resonance of the biquad, 0.1..30; 0.7071 is flat
    SweepDef sweep;          // glide of the cutoff
};

// One oscillator with its own envelope, sweep and filter; a patch sums its layers.
struct LayerDef {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;  // Hz, 1..20000; for noise the rate of new random values, 0 = white
    float amplitude = 1.0f;    // 0..1
    float duty = 0.5f;         // square only: fraction of the period spent high, 0.01..0.99
    float delay = 0.0f;        // seconds after the note starts before this layer starts, 0..30
    std::uint32_t seed = 1;    // noise only: the same seed always gives the same noise
    SweepDef sweep;
    EnvelopeDef envelope;
    FilterDef filter;
};

struct PatchDef {
    float length = 0.5f;           // seconds of the clip, 0.001..30; each layer's release ends here
    float gain = 1.0f;             // linear gain of the sum, 0..4
    float noteHertz = 440.0f;      // the note its frequencies are written for ("note": "A4");
                                   // played as an instrument at another note, they all scale
    std::vector<LayerDef> layers;  // at least one
    FilterDef filter;              // over the sum of the layers
};

}  // namespace engine
