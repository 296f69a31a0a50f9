#pragma once

#include "platform/audio/PatchDef.h"

namespace engine {

// Loudness 0..1 of an ADSR envelope `seconds` after its note started, for a note released
// at `releaseAt` seconds: linear attack to 1, linear decay to sustain, held, then a linear
// release from whatever level it had reached. Past the release it is 0.
float EnvelopeLevel(const EnvelopeDef& envelope, double seconds, double releaseAt);

}  // namespace engine
