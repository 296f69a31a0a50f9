#pragma once

#include <string>
#include <vector>

namespace engine {

// One bus of the mixer. Groups form a tree: every group but the first feeds its parent,
// and the first group is the root whose output is the mix.
struct MixerGroupDef {
    std::string name;    // unique within the mixer, e.g. "Master", "Music", "Effects"
    std::string parent;  // name of a group listed earlier; empty only for the first group
};

// What an exposed parameter drives on its group.
enum class MixerParameterKind {
    VolumeDecibels,  // the group's fader, in dB (kSilenceDecibels and below is silent)
    Pitch,           // playback-rate multiplier of every voice in the group and below it
};

// A named float that the game reads and writes (options sliders, tweens).
struct MixerParameterDef {
    std::string name;   // unique, e.g. "Musica"
    std::string group;  // the group it drives
    MixerParameterKind drives = MixerParameterKind::VolumeDecibels;
    float defaultValue = 0.0f;  // dB for volumes, ratio for pitch
    float minValue = -80.0f;    // values set outside [min, max] are clamped
    float maxValue = 20.0f;
};

struct MixerDef {
    std::vector<MixerGroupDef> groups;          // at least one; the first is the root
    std::vector<MixerParameterDef> parameters;  // at most one per group and target
    int voiceCount = 64;                        // fixed voice pool, 1..1024
    int sourceCapacity = 256;                   // live AudioSources at once, 1..4096
    float smoothingSeconds = 0.01f;             // ramp of every gain and pitch change, 0.001..0.1 s
};

// Empty when the definition is usable, else what is wrong, naming the group or parameter.
std::string ValidateMixerDef(const MixerDef& def);

}  // namespace engine
