#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace engine {

class AudioClip;
class AudioService;
struct AudioMixerGroup;

// An audio source on a scene object: the object's way to play clips into a mixer group.
// Everything an AudioSource does (a main voice that may loop, overlapping one-shots, volume
// and pitch read by every voice while it sounds), with the object's life: deactivating the
// object stops its sounds, destroying it fades them out.
//
// Frame thread. The AudioService must outlive the component (the engine destroys scenes
// before services, so components on scene objects always do).
class AudioSourceComponent : public Component {
public:
    explicit AudioSourceComponent(AudioService& audio, const AudioSourceDef& def = {});

    const AudioClip* Clip() const { return source_.Clip(); }
    void SetClip(const AudioClip* clip) { source_.SetClip(clip); }

    // Linear gain 0..1 (clamped). Read by tweens as a volume target.
    float Volume() const { return source_.Volume(); }
    void SetVolume(float volume) { source_.SetVolume(volume); }
    // Playback-rate multiplier 0..16 (clamped).
    float Pitch() const { return source_.Pitch(); }
    void SetPitch(float pitch) { source_.SetPitch(pitch); }
    bool Loop() const { return source_.Loop(); }
    void SetLoop(bool loop) { source_.SetLoop(loop); }
    // 0 most important .. 256 least (clamped).
    int Priority() const { return source_.Priority(); }
    void SetPriority(int priority) { source_.SetPriority(priority); }

    // The group voices started from now on go to; nullptr (or a group of another mixer)
    // means the root.
    const AudioMixerGroup* OutputGroup() const { return group_; }
    void SetOutputGroup(const AudioMixerGroup* group);

    void Play() { source_.Play(); }
    void Stop() { source_.Stop(); }
    bool IsPlaying() const { return source_.IsPlaying(); }
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f) { source_.PlayOneShot(clip, volumeScale); }

protected:
    void OnDisable() override { source_.Stop(); }

private:
    AudioSource source_;
    AudioMixer* mixer_;
    const AudioMixerGroup* group_ = nullptr;
};

}  // namespace engine
