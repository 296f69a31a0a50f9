/*
 * Binds a source to the service's mixer and remembers that mixer, because a group's index has
 * meaning only there: index 2 of another mixer would pick an unrelated group.
 */
#include "platform/audio/AudioSourceComponent.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioService.h"

namespace engine {

AudioSourceComponent::AudioSourceComponent(AudioService& audio, const AudioSourceDef& def)
    : source_(audio.System().CreateSource(def)), mixer_(&audio.Mixer()) {}

void AudioSourceComponent::SetOutputGroup(const AudioMixerGroup* group) {
    const bool ours = group != nullptr && group->mixer == mixer_;
    group_ = ours ? group : nullptr;
    source_.SetGroup(ours ? group->index : 0);
}

}  // namespace engine
