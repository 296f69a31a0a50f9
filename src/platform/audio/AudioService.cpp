/*
 * Connects the audio system to the engine: reads the mixer definition, loads the sounds, and lets
 * assets look up clips, groups and the mixer by name. Construction builds the system first, then
 * the group list from its mixer, then loads the clips. Content errors are collected and reported
 * along the way, and a default mixer stands in for an unreadable one.
 */
#include "platform/audio/AudioService.h"

#include <spdlog/spdlog.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/MixerDefReader.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// What plays when the mixer file is unusable: everything straight to the output.
MixerDef FallbackMixer() {
    // The empty parent makes this group the root. With no parameters defined, SetFloat and
    // GetFloat answer false for any name.
    MixerDef def;
    def.groups.push_back({"Master", ""});
    return def;
}

void ReportProblem(std::vector<std::string>& problems, const std::string& message) {
    problems.push_back(message);
    ReportError("load", "sounds", message);
}

}  // namespace

// Static because it runs while system_ is still being built; it may touch only its arguments.
AudioSystemDef AudioService::SystemDefOf(const AudioServiceDef& def, std::vector<std::string>& problems) {
    AudioSystemDef systemDef;
    systemDef.output = def.output;
    systemDef.deviceBufferFrames = def.deviceBufferFrames;
    MixerDefResult mixer = ReadMixerDefFile(def.soundsFolder / "mixer" / (std::string(kMixerName) + ".json"));
    if (mixer.error.empty()) {
        systemDef.mixer = std::move(mixer.def);
    } else {
        ReportProblem(problems, mixer.error);
        systemDef.mixer = FallbackMixer();
    }
    return systemDef;
}

AudioService::AudioService(const AudioServiceDef& def) : system_(SystemDefOf(def, problems_)) {
    // A missing device is only logged and doesn't appear in Problems().
    if (!system_.DeviceError().empty()) spdlog::warn("audio: {}; the game goes on silent", system_.DeviceError());
    // Reserved up front, so the elements stay put while the list is filled. FindGroup hands out
    // pointers into it.
    groups_.reserve(static_cast<std::size_t>(Mixer().GroupCount()));
    for (int index = 0; index < Mixer().GroupCount(); ++index) {
        groups_.push_back({std::string(Mixer().GroupName(index)), index, &Mixer()});
    }
    LoadSounds(def.soundsFolder);
}

void AudioService::LoadSounds(const std::filesystem::path& folder) {
    const ClipLoadReport report = system_.LoadSounds(folder);
    for (const std::string& error : report.errors) ReportProblem(problems_, error);
    // Warnings go to the log only; errors also enter problems_.
    for (const std::string& warning : report.warnings) spdlog::warn("sounds: {}", warning);
    spdlog::debug("audio: {} clips loaded", report.loaded);
}

// The resolvers capture this, so the service has to stay alive for as long as assets may be
// resolved through them.
void AudioService::RegisterResolvers(AssetDatabase& assets) {
    assets.RegisterResolver<const AudioClip>([this](std::string_view name) { return FindClip(name); });
    assets.RegisterResolver<const AudioMixerGroup>([this](std::string_view name) { return FindGroup(name); });
    assets.RegisterResolver<AudioMixer>(
        [this](std::string_view name) { return name == kMixerName ? &Mixer() : nullptr; });
}

const AudioMixerGroup* AudioService::FindGroup(std::string_view name) const {
    for (const AudioMixerGroup& group : groups_) {
        if (group.name == name) return &group;
    }
    return nullptr;
}

void AudioService::OnFrameEnd(const Time& time) { system_.Update(time.unscaledDeltaTime); }

}  // namespace engine
