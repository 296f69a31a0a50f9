/*
 * Mixes the notes of a track into one stereo loop. RenderTrack sizes the buffer with TrackFrames,
 * AddChannel renders each note through RenderNote, and AddNote adds it at its start frame. All
 * channels add into the same buffer, and their sum is not clamped here.
 */
#include "platform/audio/TrackSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/PatchSynth.h"

namespace engine {
namespace {

struct PanGains {
    float left;
    float right;
};

// Centre keeps both sides at full level; turning to one side fades the other one out.
PanGains PanOf(float pan) { return {std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)}; }

// Wraps by modulo, so a tail longer than the loop goes round as often as needed. The loop must
// hold at least one frame.
void AddNote(const std::vector<float>& note, std::size_t startFrame, PanGains gains, std::vector<float>& loop) {
    const std::size_t loopFrames = loop.size() / kOutputChannels;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const std::size_t frame = (startFrame + i) % loopFrames;
        loop[frame * kOutputChannels] += note[i] * gains.left;
        loop[frame * kOutputChannels + 1] += note[i] * gains.right;
    }
}

void AddChannel(const TrackDef& track, const TrackChannelDef& channel, const PatchDef& patch,
                std::vector<float>& loop) {
    const double stepFrames = track.StepSeconds() * kSampleRate;
    PanGains gains = PanOf(channel.pan);
    gains.left *= channel.volume * track.gain;
    gains.right *= channel.volume * track.gain;
    for (const NoteDef& note : channel.notes) {
        const std::vector<float> samples =
            RenderNote(patch, note.hertz / patch.noteHertz, note.steps * track.StepSeconds());
        // The start is rounded from the whole offset, so rounding errors do not add up from step
        // to step.
        AddNote(samples, static_cast<std::size_t>(std::lround(note.step * stepFrames)), gains, loop);
    }
}

}  // namespace

std::size_t TrackFrames(const TrackDef& def) {
    const auto frames = static_cast<std::size_t>(std::lround(def.steps * def.StepSeconds() * kSampleRate));
    return std::max<std::size_t>(frames, 1);
}

std::vector<float> RenderTrack(const TrackDef& def, std::span<const PatchDef* const> instruments) {
    std::vector<float> loop(TrackFrames(def) * kOutputChannels, 0.0f);
    // A channel with a null or absent instrument stays silent.
    for (std::size_t c = 0; c < def.channels.size() && c < instruments.size(); ++c) {
        if (instruments[c] != nullptr) AddChannel(def, def.channels[c], *instruments[c], loop);
    }
    return loop;
}

}  // namespace engine
