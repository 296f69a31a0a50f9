#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Service.h"

namespace engine {

class AssetDatabase;

struct AudioServiceDef {
    AudioOutput output = AudioOutput::Device;  // Headless for --headless runs, Manual in tests
    int deviceBufferFrames = 512;              // frames per device callback, 128..8192
    std::filesystem::path soundsFolder;        // patches, tracks and WAV files; the mixer is
                                               // mixer/AudioMixer.json inside it
};

// The audio facility as the frame loop sees it: builds the mixer from its file, renders every
// sound of the folder before the first scene, and once a frame (at the frame's end, with the
// frame's unscaled time) hands the frame's commands to the mix.
//
// Content problems (a bad patch, a damaged WAV, a broken mixer file) are reported with the
// file and the field and never stop the game: the bad clip is missing, a broken mixer file
// leaves a mixer of one group ("Master") without parameters.
//
// Added to the engine before the data assets load, so that their references to clips,
// groups and the mixer resolve (RegisterResolvers). Frame thread.
class AudioService : public Service {
public:
    static constexpr const char* kMixerName = "AudioMixer";  // how content names the mixer

    explicit AudioService(const AudioServiceDef& def);

    // Lets data assets name clips (file name without extension), mixer groups (their name)
    // and the mixer ("AudioMixer").
    void RegisterResolvers(AssetDatabase& assets);

    AudioSystem& System() { return system_; }
    AudioMixer& Mixer() { return system_.Mixer(); }
    const AudioClip* FindClip(std::string_view name) const { return system_.FindClip(name); }
    // nullptr for a group the mixer does not have.
    const AudioMixerGroup* FindGroup(std::string_view name) const;
    // Everything wrong with the sounds and the mixer, already reported once at creation.
    const std::vector<std::string>& Problems() const { return problems_; }

    void OnFrameEnd(const Time& time) override;

private:
    static AudioSystemDef SystemDefOf(const AudioServiceDef& def, std::vector<std::string>& problems);
    void LoadSounds(const std::filesystem::path& folder);
    void Report(const std::string& where, const std::string& message);

    std::vector<std::string> problems_;  // first: SystemDefOf fills it while system_ is built
    AudioSystem system_;
    std::vector<AudioMixerGroup> groups_;  // one per mixer group, never resized after creation
};

}  // namespace engine
