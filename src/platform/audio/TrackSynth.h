#pragma once

#include <span>
#include <vector>

#include "platform/audio/TrackDef.h"

namespace engine {

// Renders a track into interleaved stereo samples at kSampleRate, exactly
// steps × StepSeconds() long. Notes ringing past the end are wrapped onto the beginning, so
// the clip loops without a seam. instruments[i] is the patch that channel i plays.
// Load-time only.
std::vector<float> RenderTrack(const TrackDef& def, std::span<const PatchDef* const> instruments);
// How many stereo frames RenderTrack makes, without rendering (at least one).
std::size_t TrackFrames(const TrackDef& def);

}  // namespace engine
