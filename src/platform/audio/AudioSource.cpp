/*
 * Gives game code a movable handle to one mixer slot. Settings are kept locally and, for volume,
 * pitch and loop, also written to the slot's atomics, so sounding voices follow them. Starting and
 * stopping go through the command queue, and the returned sequence numbers let IsPlaying answer
 * before the audio thread has caught up. A handle without a mixer is inert, and the mixer must
 * outlive every handle that has one.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 16.0f;

// NaN needs its own case because std::clamp would return it unchanged.
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

// The setters limit the values and store them in the slot, which may still hold those of an
// earlier source.
AudioSource::AudioSource(AudioMixer& mixer, int slot, const AudioSourceDef& def) : mixer_(&mixer), slot_(slot) {
    SetClip(def.clip);
    SetVolume(def.volume);
    SetPitch(def.pitch);
    SetLoop(def.loop);
    SetPriority(def.priority);
    SetGroup(def.group);
}

// The slot itself doesn't change, so voices already sounding carry on under the new handle. The
// old one becomes inert, and its destructor releases nothing.
AudioSource::AudioSource(AudioSource&& other) noexcept
    : mixer_(std::exchange(other.mixer_, nullptr)),
      slot_(std::exchange(other.slot_, -1)),
      def_(other.def_),
      lastStart_(other.lastStart_),
      lastStop_(other.lastStop_) {}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        // Gives back the slot held so far, which fades out its voices. The self-assignment check
        // is needed because this would otherwise clear the very slot being moved.
        Release();
        mixer_ = std::exchange(other.mixer_, nullptr);
        slot_ = std::exchange(other.slot_, -1);
        def_ = other.def_;
        lastStart_ = other.lastStart_;
        lastStop_ = other.lastStop_;
    }
    return *this;
}

AudioSource::~AudioSource() { Release(); }

void AudioSource::Release() {
    if (mixer_ != nullptr) mixer_->ReleaseSlot(slot_);
    mixer_ = nullptr;
    slot_ = -1;
}

void AudioSource::SetVolume(float volume) {
    def_.volume = ClampVolume(volume);
    if (mixer_ != nullptr) mixer_->Shared(slot_).volume.store(def_.volume, std::memory_order_relaxed);
}

// NaN leaves the previous pitch in place.
void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) return;
    def_.pitch = std::clamp(pitch, 0.0f, kMaxPitch);
    if (mixer_ != nullptr) mixer_->Shared(slot_).pitch.store(def_.pitch, std::memory_order_relaxed);
}

void AudioSource::SetLoop(bool loop) {
    def_.loop = loop;
    if (mixer_ != nullptr) mixer_->Shared(slot_).loop.store(loop, std::memory_order_relaxed);
}

// The group travels with each start command, so a change affects later starts and not voices
// already sounding. An unknown index becomes the root, 0.
void AudioSource::SetGroup(int group) {
    const bool known = mixer_ == nullptr || (group >= 0 && group < mixer_->GroupCount());
    def_.group = known ? group : 0;
}

void AudioSource::Play() {
    if (def_.clip != nullptr) Start(/*oneShot=*/false, *def_.clip, 1.0f);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    Start(/*oneShot=*/true, clip, ClampVolume(volumeScale));
}

// Only the clip's address is sent, so the clip must live until its voices have ended. An empty
// clip sends nothing.
void AudioSource::Start(bool oneShot, const AudioClip& clip, float volumeScale) {
    if (mixer_ == nullptr || clip.Frames() == 0) return;
    MixerCommand command;
    command.kind = oneShot ? MixerCommand::Kind::PlayOneShot : MixerCommand::Kind::Play;
    command.priority = static_cast<std::int16_t>(def_.priority);
    command.group = static_cast<std::uint16_t>(def_.group);
    command.source = static_cast<std::uint32_t>(slot_);
    command.volumeScale = volumeScale;
    command.clip = &clip;
    // A dropped start must not be recorded, or the 0 would erase the last one that was sent.
    if (const std::uint64_t sequence = mixer_->Send(command); sequence != 0) lastStart_ = sequence;
}

// Reaches one-shots as well as the main voice.
void AudioSource::Stop() {
    if (mixer_ == nullptr) return;
    MixerCommand command;
    command.kind = MixerCommand::Kind::Stop;
    command.source = static_cast<std::uint32_t>(slot_);
    if (const std::uint64_t sequence = mixer_->Send(command); sequence != 0) lastStop_ = sequence;
}

bool AudioSource::IsPlaying() const {
    if (mixer_ == nullptr) return false;
    // Until the audio thread has taken our last command, the answer is what we asked for.
    const std::uint64_t applied = mixer_->AppliedSequence();
    // With start 12, stop 9 and 10 applied, the start is still pending and the answer is true.
    // With start 12, stop 13 and 11 applied it is false.
    if (lastStart_ > applied || lastStop_ > applied) return lastStart_ > lastStop_;
    // The acquire load in AppliedSequence makes this count at least as recent as the applied
    // sequence.
    return mixer_->Shared(slot_).sounding.load(std::memory_order_relaxed) > 0;
}

}  // namespace engine
