#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerCommand.h"
#include "platform/audio/MixerDef.h"
#include "platform/audio/Smoother.h"
#include "platform/audio/SpscQueue.h"
#include "platform/audio/Voice.h"

namespace engine {

// Counters for tests, benchmarks and the debug overlay. Read on the frame thread.
struct MixerStats {
    int voicesSounding = 0;             // after the last rendered block
    std::uint64_t voicesStolen = 0;     // since creation
    std::uint64_t voicesRefused = 0;    // new voices that lost to more important ones
    std::uint64_t commandsDropped = 0;  // lost because the queue and its overflow were full
    std::uint64_t blocksRendered = 0;
};

// Mixes the voices of every source through a tree of groups into stereo. Groups and the
// exposed parameters come from a MixerDef (data); a volume parameter is the group's fader
// in dB, a pitch parameter multiplies the playback rate of everything in the group and in
// the groups below it. Parameter and volume changes ramp over def.smoothingSeconds
// starting with the next rendered block, so they never click.
//
// Two sides, two threads:
//  - the frame thread creates sources, sets parameters and calls FlushCommands once a
//    frame; nothing there waits for the audio thread;
//  - Render runs on the audio callback, or on the frame thread when there is no device;
//    it never allocates, locks or waits.
class AudioMixer {
public:
    // Throws std::invalid_argument with ValidateMixerDef's message when def is unusable.
    explicit AudioMixer(const MixerDef& def);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // ---- frame thread ----

    // A new source; an inert one (Valid() false) when def.sourceCapacity sources are alive.
    AudioSource CreateSource(const AudioSourceDef& def = {});

    // Index of the named group, or -1. Group 0 is the root.
    int FindGroup(std::string_view name) const;
    int GroupCount() const { return static_cast<int>(groupNames_.size()); }
    // The name of group index (0..GroupCount()-1).
    const std::string& GroupName(int index) const { return groupNames_[static_cast<std::size_t>(index)]; }

    // The exposed parameters by name. SetFloat clamps to the parameter's range and answers
    // false (changing nothing) for an unknown name; GetFloat answers the value last set, or
    // the default, and false for an unknown name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    // Hands over the commands that found the queue full. Call once a frame.
    void FlushCommands();

    MixerStats Stats() const;

    // ---- the rendering thread: one thread at a time ----

    // Fills stereoOut (interleaved L R, size a multiple of 2) with the next frames of the mix,
    // each sample within [-1, 1]. First applies every command sent so far.
    void Render(std::span<float> stereoOut);
    // Moves the mix on by `frames` as Render would (commands applied, voices started, moved
    // and ended on exactly the same frames, sounding counts published) without producing a
    // sample: the mix of a run with no output. Cheap while no ramp is under way.
    void Advance(int frames);

private:
    friend class AudioSource;

    // Per-source values the audio thread reads while the source's voices sound, and what it
    // reports back.
    struct SourceShared {
        std::atomic<float> volume{1.0f};
        std::atomic<float> pitch{1.0f};
        std::atomic<bool> loop{false};
        std::atomic<int> sounding{0};  // voices playing and not stopping, after the last block
    };
    struct Parameter {
        MixerParameterDef def;
        int group = 0;
        float value = 0.0f;  // as last set on the frame thread
    };
    struct Group {
        int parent = -1;
        int volumeParameter = -1;
        int pitchParameter = -1;
        Smoother gain;
        Smoother pitch;
    };

    // frame thread
    int AcquireSlot();
    void ReleaseSlot(int slot);
    SourceShared& Shared(int slot) { return shared_[static_cast<std::size_t>(slot)]; }
    const SourceShared& Shared(int slot) const { return shared_[static_cast<std::size_t>(slot)]; }
    std::uint64_t Send(MixerCommand command);  // the command's sequence, 0 when dropped
    std::uint64_t AppliedSequence() const { return applied_.load(std::memory_order_acquire); }
    int FindParameter(std::string_view name) const;

    // audio thread
    void ApplyCommands();
    void Apply(const MixerCommand& command);
    void StartVoice(const MixerCommand& command);
    Voice* AllocateVoice(int priority);
    void StopVoices(int source, bool mainOnly, bool forget);
    void RenderChunk(float* out, int frames);
    // At most kChunkFrames while a group ramps; any length while all are settled.
    void AdvanceChunk(int frames);
    bool GroupsSettled() const;
    void FollowSource(Voice& voice);
    void FollowParameters();
    void BuildGroupCurves(int frames);
    void MixVoices(int frames);
    void SumGroups(float* out, int frames);
    void Publish();

    static constexpr int kChunkFrames = 256;  // bus length; Render splits longer requests

    // set at creation, read by both threads
    int rampFrames_;
    float stopFadeStep_;
    std::vector<Parameter> parameters_;
    std::vector<std::string> groupNames_;
    std::unique_ptr<SourceShared[]> shared_;
    std::unique_ptr<std::atomic<float>[]> parameterTargets_;
    std::size_t sourceCapacity_;

    // frame thread only
    std::vector<std::uint64_t> slotReleasedAt_;  // sequence of the slot's release; 0 = free
    std::vector<bool> slotInUse_;
    std::vector<MixerCommand> overflow_;  // reserved; commands waiting for queue space
    std::uint64_t nextSequence_ = 1;
    std::uint64_t commandsDropped_ = 0;

    // frame thread → audio thread
    SpscQueue<MixerCommand> queue_;

    // audio thread only
    std::vector<Voice> voices_;
    std::vector<Group> groups_;
    std::vector<float> gainCurves_;   // groups × kChunkFrames
    std::vector<float> pitchCurves_;  // groups × kChunkFrames, parents' pitch included
    std::vector<float> buses_;        // groups × kChunkFrames × 2
    std::vector<int> soundingCount_;  // per source slot, 0 between two blocks
    std::size_t publishedSlots_ = 0;  // slots from here on were last published as 0
    // Each parameter's value as the audio thread last read it, and the group target it gives
    // (NaN: not read yet).
    struct Heard {
        float value = std::numeric_limits<float>::quiet_NaN();
        float target = 0.0f;
    };
    std::vector<Heard> heard_;
    std::vector<float> groupPitch_;  // per group, parents' pitch included, while all are settled
    std::uint64_t lastApplied_ = 0;
    std::uint64_t voiceOrder_ = 0;

    // audio thread → frame thread
    std::atomic<std::uint64_t> applied_{0};
    std::atomic<int> voicesSounding_{0};
    std::atomic<std::uint64_t> voicesStolen_{0};
    std::atomic<std::uint64_t> voicesRefused_{0};
    std::atomic<std::uint64_t> blocksRendered_{0};
};

}  // namespace engine
