#pragma once

#include <cstdint>

namespace engine {

class AudioClip;
class AudioMixer;

struct AudioSourceDef {
    const AudioClip* clip = nullptr;  // what Play() plays; not owned, must outlive its voices
    float volume = 1.0f;              // linear gain, 0..1
    float pitch = 1.0f;               // playback-rate multiplier, 0..16 (0 holds the sound still)
    bool loop = false;                // the main voice wraps around instead of ending
    int priority = 128;               // 0 most important .. 256 least; see voice stealing
    int group = 0;                    // mixer group index (AudioMixer::FindGroup); 0 is the root
};

// Something that plays clips into a mixer group: one main voice (Play, Stop, loop) and any
// number of overlapping one-shots. Volume and pitch are read by every voice of the source
// for as long as it sounds, so a pitch set before a new one-shot also bends the ones still
// sounding. Volume changes are ramped over the mixer's smoothing time; pitch applies at the
// next audio block.
//
// Frame thread only. Calls never wait for the audio thread: they copy a small command into
// a queue. Getters answer what was last set. Made only by AudioMixer::CreateSource; the
// mixer must outlive it. Move-only; destroying it fades out its voices.
//
// Voice stealing: when every voice of the mixer's pool sounds, a new voice takes the one
// of least importance (highest priority number; among equals the oldest). If every
// sounding voice is more important than the new one, the new one does not sound.
class AudioSource {
public:
    AudioSource() = default;  // inert: plays nothing, IsPlaying() is false
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // False for the default-constructed source or when the mixer had no free source slot.
    bool Valid() const { return mixer_ != nullptr; }

    const AudioClip* Clip() const { return def_.clip; }
    void SetClip(const AudioClip* clip) { def_.clip = clip; }  // used by the next Play()

    float Volume() const { return def_.volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float Pitch() const { return def_.pitch; }
    void SetPitch(float pitch);  // clamped to 0..16; NaN is ignored
    bool Loop() const { return def_.loop; }
    void SetLoop(bool loop);  // also affects the main voice already sounding
    int Priority() const { return def_.priority; }
    void SetPriority(int priority) { def_.priority = priority < 0 ? 0 : priority > 256 ? 256 : priority; }
    int Group() const { return def_.group; }
    void SetGroup(int group);  // used by voices started afterwards; unknown groups mean the root

    // Starts the clip from its beginning on the main voice; a main voice already sounding is
    // faded out. One-shots go on. No clip: nothing happens.
    void Play();
    // Fades out every voice of the source, one-shots included.
    void Stop();
    // True from Play() or PlayOneShot() until Stop() or until all of its voices have ended.
    bool IsPlaying() const;
    // Adds a voice playing clip once, overlapping whatever the source already plays.
    // volumeScale multiplies the source volume for this voice (0..1).
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

private:
    friend class AudioMixer;
    AudioSource(AudioMixer& mixer, int slot, const AudioSourceDef& def);
    void Start(bool oneShot, const AudioClip& clip, float volumeScale);
    void Release();

    AudioMixer* mixer_ = nullptr;
    int slot_ = -1;
    AudioSourceDef def_;
    std::uint64_t lastStart_ = 0;  // sequence of the last play command sent
    std::uint64_t lastStop_ = 0;   // sequence of the last stop command sent
};

}  // namespace engine
