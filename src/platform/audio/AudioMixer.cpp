#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/Decibels.h"

namespace engine {
namespace {

// A stop fades over 2 ms: long enough not to click, short enough to sound immediate.
constexpr float kStopFadeSeconds = 0.002f;

// Room for a burst of one-shots between two callbacks, and beyond that for a whole frame of
// commands while the callback is late (a phone putting the app in the background).
constexpr std::size_t kQueueCapacity = 1024;
// Reserved in the constructor; Send drops a command rather than grow past the reserved space.
constexpr std::size_t kOverflowCapacity = 4096;

// Volume parameters are kept in dB and become a linear factor here, so 0 dB gives 1. Pitch values
// are already factors and pass unchanged.
float GroupGainOf(const MixerParameterDef& parameter, float value) {
    return parameter.drives == MixerParameterKind::VolumeDecibels ? DecibelsToLinear(value) : value;
}

}  // namespace

AudioMixer::AudioMixer(const MixerDef& def)
    : rampFrames_(std::max(1, static_cast<int>(std::lround(def.smoothingSeconds * kSampleRate)))),
      stopFadeStep_(1.0f / (kStopFadeSeconds * kSampleRate)),
      sourceCapacity_(static_cast<std::size_t>(def.sourceCapacity)),
      queue_(kQueueCapacity) {
    if (std::string problem = ValidateMixerDef(def); !problem.empty()) throw std::invalid_argument(problem);
    for (const MixerGroupDef& groupDef : def.groups) {
        Group group;
        group.parent = groupDef.parent.empty() ? -1 : FindGroup(groupDef.parent);
        group.gain = Smoother(1.0f, rampFrames_);
        group.pitch = Smoother(1.0f, rampFrames_);
        groups_.push_back(group);
        groupNames_.push_back(groupDef.name);
    }
    parameterTargets_ = std::make_unique<std::atomic<float>[]>(def.parameters.size());
    for (const MixerParameterDef& parameterDef : def.parameters) {
        const int index = static_cast<int>(parameters_.size());
        const int group = FindGroup(parameterDef.group);
        parameters_.push_back({parameterDef, group, parameterDef.defaultValue});
        parameterTargets_[static_cast<std::size_t>(index)].store(parameterDef.defaultValue);
        Group& driven = groups_[static_cast<std::size_t>(group)];
        const float start = GroupGainOf(parameterDef, parameterDef.defaultValue);
        if (parameterDef.drives == MixerParameterKind::VolumeDecibels) {
            driven.volumeParameter = index;
            driven.gain = Smoother(start, rampFrames_);
        } else {
            driven.pitchParameter = index;
            driven.pitch = Smoother(start, rampFrames_);
        }
    }
    shared_ = std::make_unique<SourceShared[]>(sourceCapacity_);
    slotReleasedAt_.assign(sourceCapacity_, 0);
    slotInUse_.assign(sourceCapacity_, false);
    overflow_.reserve(kOverflowCapacity);
    voices_.resize(static_cast<std::size_t>(def.voiceCount));
    const std::size_t curveSize = groups_.size() * kChunkFrames;
    gainCurves_.assign(curveSize, 1.0f);
    pitchCurves_.assign(curveSize, 1.0f);
    buses_.assign(curveSize * kOutputChannels, 0.0f);
    soundingCount_.assign(sourceCapacity_, 0);
    heard_.assign(parameters_.size(), Heard{});
    groupPitch_.assign(groups_.size(), 1.0f);
}

AudioMixer::~AudioMixer() = default;

// ---------------------------------------------------------------- frame thread

AudioSource AudioMixer::CreateSource(const AudioSourceDef& def) {
    const int slot = AcquireSlot();
    if (slot < 0) return AudioSource();
    return AudioSource(*this, slot, def);
}

int AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::find(groupNames_.begin(), groupNames_.end(), name);
    return found == groupNames_.end() ? -1 : static_cast<int>(found - groupNames_.begin());
}

int AudioMixer::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].def.name == name) return static_cast<int>(i);
    }
    return -1;
}

// The clamped value is stored twice: once in the parameter for GetFloat, and once in the atomic
// that FollowParameters reads. NaN is refused because std::clamp would let it through and it would
// spread into the mix.
bool AudioMixer::SetFloat(std::string_view name, float value) {
    const int index = FindParameter(name);
    if (index < 0 || std::isnan(value)) return false;
    Parameter& parameter = parameters_[static_cast<std::size_t>(index)];
    parameter.value = std::clamp(value, parameter.def.minValue, parameter.def.maxValue);
    parameterTargets_[static_cast<std::size_t>(index)].store(parameter.value, std::memory_order_relaxed);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const int index = FindParameter(name);
    if (index < 0) return false;
    value = parameters_[static_cast<std::size_t>(index)].value;
    return true;
}

// Never-used slots hold 0 and qualify at once. A slot released with sequence 40 stays blocked
// while the applied sequence is 39 and becomes free at 40. Returns -1 when no slot qualifies.
int AudioMixer::AcquireSlot() {
    const std::uint64_t applied = AppliedSequence();
    for (std::size_t slot = 0; slot < sourceCapacity_; ++slot) {
        // A released slot is reused only once the audio thread has seen the release, so the
        // voices of the old source can never be mistaken for the new one's.
        if (!slotInUse_[slot] && slotReleasedAt_[slot] <= applied) {
            slotInUse_[slot] = true;
            return static_cast<int>(slot);
        }
    }
    return -1;
}

// The slot is marked unused straight away, but the recorded sequence holds it back until the
// release has been rendered. UINT64_MAX can't be reached by the applied sequence, so a retired
// slot stays out of use.
void AudioMixer::ReleaseSlot(int slot) {
    MixerCommand command;
    command.kind = MixerCommand::Kind::Release;
    command.source = static_cast<std::uint32_t>(slot);
    const std::uint64_t sequence = Send(command);
    const std::size_t index = static_cast<std::size_t>(slot);
    slotInUse_[index] = false;
    // A dropped release would leave voices tied to the slot: retire the slot instead.
    slotReleasedAt_[index] = sequence != 0 ? sequence : UINT64_MAX;
}

// Sequences start at 1, which leaves 0 free to mean dropped. A dropped command doesn't use up its
// number, so the accepted ones stay consecutive and in queue order.
std::uint64_t AudioMixer::Send(MixerCommand command) {
    command.sequence = nextSequence_;
    // Once anything waits in the overflow, later commands queue behind it to keep the order.
    const bool sent = overflow_.empty() && queue_.Push(command);
    if (!sent) {
        if (overflow_.size() == overflow_.capacity()) {
            ++commandsDropped_;
            return 0;
        }
        overflow_.push_back(command);
    }
    return nextSequence_++;
}

// Moves commands from the front until the queue is full again, and keeps the rest in order. While
// any remain, Send keeps adding behind them, so without this call they would never reach the
// renderer.
void AudioMixer::FlushCommands() {
    std::size_t sent = 0;
    while (sent < overflow_.size() && queue_.Push(overflow_[sent])) ++sent;
    overflow_.erase(overflow_.begin(), overflow_.begin() + static_cast<std::ptrdiff_t>(sent));
}

MixerStats AudioMixer::Stats() const {
    MixerStats stats;
    stats.voicesSounding = voicesSounding_.load(std::memory_order_relaxed);
    stats.voicesStolen = voicesStolen_.load(std::memory_order_relaxed);
    stats.voicesRefused = voicesRefused_.load(std::memory_order_relaxed);
    stats.commandsDropped = commandsDropped_;
    stats.blocksRendered = blocksRendered_.load(std::memory_order_relaxed);
    return stats;
}

// ---------------------------------------------------------------- audio thread

void AudioMixer::Render(std::span<float> stereoOut) {
    ApplyCommands();
    const int frames = static_cast<int>(stereoOut.size() / kOutputChannels);
    for (int done = 0; done < frames;) {
        const int chunk = std::min(kChunkFrames, frames - done);
        RenderChunk(stereoOut.data() + static_cast<std::ptrdiff_t>(done) * kOutputChannels, chunk);
        done += chunk;
    }
    Publish();
}

void AudioMixer::Advance(int frames) {
    ApplyCommands();
    for (int done = 0; done < frames;) {
        // Settled groups stay settled to the end of the call: their targets are read again at
        // every block, but only commands and parameter changes move them, and those arrive
        // between calls. So the blocks left go in one run, to where block after block leaves
        // every voice.
        FollowParameters();
        const int chunk = GroupsSettled() ? frames - done : std::min(kChunkFrames, frames - done);
        AdvanceChunk(chunk);
        done += chunk;
    }
    Publish();
}

void AudioMixer::AdvanceChunk(int frames) {
    FollowParameters();  // again after Advance's own reading: changes nothing
    // While a fader or a pitch ramps, the curves change from frame to frame: voices walk them
    // frame by frame, exactly as a heard mix moves them.
    if (!GroupsSettled()) {
        BuildGroupCurves(frames);
        for (Voice& voice : voices_) {
            if (!voice.Active()) continue;
            FollowSource(voice);
            voice.Skip(&pitchCurves_[static_cast<std::size_t>(voice.group) * kChunkFrames], frames, stopFadeStep_);
        }
        return;
    }
    // Settled: each group's pitch is one number, as BuildGroupCurves would fill its curve with.
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const int parent = groups_[g].parent;
        groupPitch_[g] = groups_[g].pitch.Current() * (parent >= 0 ? groupPitch_[static_cast<std::size_t>(parent)] : 1.0f);
    }
    for (Voice& voice : voices_) {
        if (!voice.Active()) continue;
        FollowSource(voice);
        voice.Skip(groupPitch_[static_cast<std::size_t>(voice.group)], frames, stopFadeStep_);
    }
}

bool AudioMixer::GroupsSettled() const {
    for (const Group& group : groups_)
        if (!group.gain.Settled() || !group.pitch.Settled()) return false;
    return true;
}

void AudioMixer::ApplyCommands() {
    MixerCommand command;
    while (queue_.Pop(command)) {
        Apply(command);
        // Kept private to this thread until Publish, so the frame thread can't see a command as
        // applied before the counts include its effect.
        lastApplied_ = command.sequence;
    }
}

void AudioMixer::Apply(const MixerCommand& command) {
    const int source = static_cast<int>(command.source);
    switch (command.kind) {
        case MixerCommand::Kind::Play:
            // Only the source's previous main voice is stopped; its one-shots play on. Stopping
            // comes before starting so that, with all voices busy, the old one is already fading
            // and among the first to be taken over.
            StopVoices(source, /*mainOnly=*/true, /*forget=*/false);
            StartVoice(command);
            break;
        case MixerCommand::Kind::PlayOneShot:
            StartVoice(command);
            break;
        case MixerCommand::Kind::Stop:
            StopVoices(source, /*mainOnly=*/false, /*forget=*/false);
            break;
        case MixerCommand::Kind::Release:
            StopVoices(source, /*mainOnly=*/false, /*forget=*/true);
            break;
    }
}

void AudioMixer::StartVoice(const MixerCommand& command) {
    Voice* voice = AllocateVoice(command.priority);
    if (voice == nullptr) {
        voicesRefused_.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    const SourceShared& shared = Shared(static_cast<int>(command.source));
    *voice = Voice{};
    voice->clip = command.clip;
    voice->volumeScale = command.volumeScale;
    // Starts at the full target level, so a new voice has no ramp in. The volume is read now and
    // not when Play was called, so a SetVolume made in between already counts.
    voice->gain = Smoother(shared.volume.load(std::memory_order_relaxed) * command.volumeScale, rampFrames_);
    voice->pitch = shared.pitch.load(std::memory_order_relaxed);
    voice->oneShot = command.kind == MixerCommand::Kind::PlayOneShot;
    voice->loop = !voice->oneShot && shared.loop.load(std::memory_order_relaxed);
    voice->source = static_cast<int>(command.source);
    // A group index outside the tree falls back to the root, which keeps the bus offsets in
    // MixVoices within bounds.
    voice->group = command.group < groups_.size() ? command.group : 0;
    voice->priority = command.priority;
    voice->order = ++voiceOrder_;
}

// Returns the first inactive voice, or else takes over the one ranked highest. A lower priority
// number is more important. If the best victim has priority 200, a new voice of 128 replaces it;
// if it has 64, the new voice is refused. Equal priorities replace the older voice.
Voice* AudioMixer::AllocateVoice(int priority) {
    Voice* victim = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.Active()) return &voice;
        // Voices already fading out go first; then the least important, then the oldest.
        const auto rank = [](const Voice& v) {
            // Negating the order makes older voices rank higher: order 5 becomes -5, which beats
            // -9.
            return std::tuple(v.stopping, v.priority, -static_cast<double>(v.order));
        };
        if (victim == nullptr || rank(voice) > rank(*victim)) victim = &voice;
    }
    // A voice that is already stopping is given up whatever its priority.
    if (!victim->stopping && victim->priority < priority) return nullptr;
    voicesStolen_.fetch_add(1, std::memory_order_relaxed);
    return victim;
}

// Voices are only marked here; the fade itself happens while they are mixed. Clearing loop goes
// with the check in MixVoices that keeps a stopping voice from picking the loop flag up again.
void AudioMixer::StopVoices(int source, bool mainOnly, bool forget) {
    for (Voice& voice : voices_) {
        if (!voice.Active() || voice.source != source) continue;
        if (mainOnly && voice.oneShot) continue;
        voice.stopping = true;
        voice.loop = false;
        // Cutting the tie also keeps the slot's next owner from changing the sound of this fading
        // voice.
        if (forget) voice.source = -1;  // keeps its last volume and pitch while it fades
    }
}

// The order is fixed: targets before curves, curves before voices because mixing reads the pitch
// curve, and all voices before the buses are folded together.
void AudioMixer::RenderChunk(float* out, int frames) {
    FollowParameters();
    BuildGroupCurves(frames);
    std::fill(buses_.begin(), buses_.end(), 0.0f);
    MixVoices(frames);
    SumGroups(out, frames);
}

void AudioMixer::FollowParameters() {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const Parameter& parameter = parameters_[i];
        const float value = parameterTargets_[i].load(std::memory_order_relaxed);
        // A decibel value costs a power to turn into a gain: only when it changed.
        Heard& heard = heard_[i];
        if (!(value == heard.value)) heard = {value, GroupGainOf(parameter.def, value)};
        Group& group = groups_[static_cast<std::size_t>(parameter.group)];
        (parameter.def.drives == MixerParameterKind::VolumeDecibels ? group.gain : group.pitch).SetTarget(heard.target);
    }
}

void AudioMixer::BuildGroupCurves(int frames) {
    // Parents are listed before their children, so a parent's pitch curve is ready when a
    // child multiplies it in.
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        Group& group = groups_[g];
        float* gain = &gainCurves_[g * kChunkFrames];
        float* pitch = &pitchCurves_[g * kChunkFrames];
        const float* parentPitch =
            group.parent >= 0 ? &pitchCurves_[static_cast<std::size_t>(group.parent) * kChunkFrames] : nullptr;
        for (int i = 0; i < frames; ++i) {
            gain[i] = group.gain.Next();
            // Pitch is multiplied down the tree here because it sets how fast a voice reads its
            // clip. Gain is left as the group's own, since SumGroups applies each ancestor's gain
            // as the bus passes through it.
            pitch[i] = group.pitch.Next() * (parentPitch ? parentPitch[i] : 1.0f);
        }
    }
}

void AudioMixer::MixVoices(int frames) {
    for (Voice& voice : voices_) {
        if (!voice.Active()) continue;
        FollowSource(voice);
        const std::size_t group = static_cast<std::size_t>(voice.group);
        voice.Mix(&buses_[group * kChunkFrames * kOutputChannels], &pitchCurves_[group * kChunkFrames], frames,
                  stopFadeStep_);
    }
}

void AudioMixer::FollowSource(Voice& voice) {
    if (voice.source < 0) return;
    const SourceShared& shared = Shared(voice.source);
    voice.gain.SetTarget(shared.volume.load(std::memory_order_relaxed) * voice.volumeScale);
    voice.pitch = shared.pitch.load(std::memory_order_relaxed);
    if (!voice.oneShot && !voice.stopping) voice.loop = shared.loop.load(std::memory_order_relaxed);
}

void AudioMixer::SumGroups(float* out, int frames) {
    // Children are listed after their parents: fold them in from the last one up.
    for (std::size_t g = groups_.size() - 1; g > 0; --g) {
        const float* bus = &buses_[g * kChunkFrames * kOutputChannels];
        const float* gain = &gainCurves_[g * kChunkFrames];
        float* parent = &buses_[static_cast<std::size_t>(groups_[g].parent) * kChunkFrames * kOutputChannels];
        // By the time group g is added to its parent, its own children, which have higher indices,
        // are already in its bus. The gain curve has one value per frame, so samples 6 and 7 both
        // use gain[3].
        for (int i = 0; i < frames * kOutputChannels; ++i) parent[i] += bus[i] * gain[i / kOutputChannels];
    }
    // The root has no parent to fold into, so its gain is applied here, on the way to the output.
    const float* gain = gainCurves_.data();
    for (int i = 0; i < frames * kOutputChannels; ++i) {
        out[i] = std::clamp(buses_[static_cast<std::size_t>(i)] * gain[i / kOutputChannels], -1.0f, 1.0f);
    }
}

void AudioMixer::Publish() {
    // Only the slots that count a voice now or counted one after the last block need a store:
    // every slot from publishedSlots_ on already reads 0. The counts go back to 0 as they go out.
    int sounding = 0;
    std::size_t end = publishedSlots_;
    for (const Voice& voice : voices_) {
        if (!voice.Active()) continue;
        ++sounding;
        if (voice.source < 0 || voice.stopping) continue;
        const auto slot = static_cast<std::size_t>(voice.source);
        ++soundingCount_[slot];
        end = std::max(end, slot + 1);
    }
    publishedSlots_ = 0;
    for (std::size_t slot = 0; slot < end; ++slot) {
        shared_[slot].sounding.store(soundingCount_[slot], std::memory_order_relaxed);
        if (soundingCount_[slot] != 0) publishedSlots_ = slot + 1;
        soundingCount_[slot] = 0;
    }
    voicesSounding_.store(sounding, std::memory_order_relaxed);
    blocksRendered_.fetch_add(1, std::memory_order_relaxed);
    // Release: whoever reads this sequence also sees the sounding counts stored above.
    applied_.store(lastApplied_, std::memory_order_release);
}

}  // namespace engine
