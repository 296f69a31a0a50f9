#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PatchDef.h"

namespace engine {

// What the clips of patches and tracks hold.
enum class ClipSamples {
    Rendered,  // the synthesised sound
    Silent,    // silence of the exact same length, made without synthesis and holding no
               // samples (AudioClip::Silence): for a mix that nobody hears (headless), where a
               // sound only shows in when it ends
};

// What a load did. A bad file is skipped and named in errors; every good file still loads.
struct ClipLoadReport {
    int loaded = 0;                     // clips added
    std::vector<std::string> errors;    // "explosion.json: layers[0].wave: missing"
    std::vector<std::string> warnings;  // usable but suspicious content (a clip that clips)
};

// Owns every clip of the game and finds them by name. Clips are never removed or moved,
// so pointers to them stay good for the library's whole life (destroy it after the mixer).
// Frame thread, at load.
class ClipLibrary {
public:
    // Loads every *.json (patches and tracks, rendered now) and *.wav file directly in folder,
    // in name order; each clip is named after its file without the extension. Tracks may use
    // patches of the same folder as instruments. Silent clips report the same errors but no
    // peaks (they have none).
    ClipLoadReport LoadFolder(const std::filesystem::path& folder, ClipSamples samples = ClipSamples::Rendered);

    // Adds a clip made elsewhere; nullptr (and nothing added) when the name is taken.
    const AudioClip* Add(AudioClip clip);

    // nullptr when there is no clip of that name.
    const AudioClip* Find(std::string_view name) const;
    std::size_t Size() const { return clips_.size(); }
    // Calls fn(const AudioClip&) for every clip, in name order.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& [name, clip] : byName_) fn(*clip);
    }

private:
    struct PendingTrack;
    void LoadWav(const std::filesystem::path& file, ClipLoadReport& report);
    void LoadSoundFile(const std::filesystem::path& file, ClipSamples samples, std::vector<PendingTrack>& tracks,
                       ClipLoadReport& report);
    void RenderPendingTrack(const PendingTrack& track, ClipSamples samples, ClipLoadReport& report);
    void AddChecked(AudioClip clip, const std::string& fileName, ClipLoadReport& report, ClipSamples samples);

    std::vector<std::unique_ptr<AudioClip>> clips_;
    std::map<std::string, const AudioClip*, std::less<>> byName_;
    std::map<std::string, PatchDef, std::less<>> patches_;  // by name, for tracks loaded later
};

}  // namespace engine
