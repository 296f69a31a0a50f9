#pragma once

#include <string>

namespace engine {

class AudioMixer;

// A group of the mixer as authored content refers to it ("_audioMixerGroups": ["Music"]):
// a name and the group's index in its mixer. Owned by the AudioService, which never moves
// them, so data assets may keep pointers to them for the whole run.
struct AudioMixerGroup {
    std::string name;
    int index = 0;                // AudioMixer::FindGroup(name)
    AudioMixer* mixer = nullptr;  // the mixer it belongs to
};

}  // namespace engine
