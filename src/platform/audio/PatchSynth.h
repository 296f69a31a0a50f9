#pragma once

#include <vector>

#include "platform/audio/PatchDef.h"

namespace engine {

// Turns patches into mono samples at kSampleRate. Load-time only: it allocates freely.

// The patch as a clip of its own: def.length seconds, each layer released so that its
// release ends with the clip.
std::vector<float> RenderPatch(const PatchDef& def);
// How many frames RenderPatch makes, without rendering.
std::size_t PatchFrames(const PatchDef& def);

// The patch played as an instrument: every frequency multiplied by frequencyRatio, held for
// holdSeconds, then released; the result lasts until the longest release has ended.
std::vector<float> RenderNote(const PatchDef& def, double frequencyRatio, double holdSeconds);

}  // namespace engine
