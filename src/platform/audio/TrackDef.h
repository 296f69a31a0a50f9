#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/PatchDef.h"

namespace engine {

// A music track written as note patterns, rendered at load into a stereo clip that loops
// without a seam (docs/sound-patches.md).

struct NoteDef {
    int step = 0;   // first step of the note, 0..steps-1
    int steps = 1;  // how many steps it is held (its release follows)
    float hertz = 440.0f;
};

struct TrackChannelDef {
    std::string instrument;      // a patch of the track's instruments, else a patch file's name
    float volume = 1.0f;         // linear, 0..1
    float pan = 0.0f;            // -1 left .. 1 right
    std::vector<NoteDef> notes;  // the pattern repeated to fill the track
};

struct TrackDef {
    float tempo = 120.0f;                                       // beats per minute, 20..400
    int stepsPerBeat = 4;                                       // pattern steps per beat, 1..16
    int steps = 16;                                             // length of the loop in steps, 1..4096
    float gain = 1.0f;                                          // linear gain of the mix, 0..4
    std::vector<std::pair<std::string, PatchDef>> instruments;  // named patches private to the track
    std::vector<TrackChannelDef> channels;                      // at least one

    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};

}  // namespace engine
