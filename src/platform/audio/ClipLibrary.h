#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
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
    Background,  // the synthesised sound, rendered on a worker thread after the load returns
                 // (tracks first, for the music that starts at once); a sound played before
                 // its samples are there is silent until they arrive, in step all the same
};

// What a load did. A bad file is skipped and named in errors; every good file still loads.
struct ClipLoadReport {
    int loaded = 0;                     // clips added
    std::vector<std::string> errors;    // "explosion.json: layers[0].wave: missing"
    std::vector<std::string> warnings;  // usable but suspicious content (a clip that clips)
};

// Owns every clip of the game and finds them by name. Clips are never removed or moved,
// so pointers to them stay good for the library's whole life (destroy it after the mixer).
// Frame thread, at load; with ClipSamples::Background a worker thread fills the clips, and the
// library waits for it only when it is destroyed.
class ClipLibrary {
public:
    ClipLibrary() = default;
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // Loads every *.json (patches and tracks, rendered now) and *.wav file directly in folder,
    // in name order; each clip is named after its file without the extension. Tracks may use
    // patches of the same folder as instruments. Silent clips report the same errors but no
    // peaks (they have none).
    ClipLoadReport LoadFolder(const std::filesystem::path& folder, ClipSamples samples = ClipSamples::Rendered);

    // Adds a clip made elsewhere; nullptr (and nothing added) when the name is taken.
    const AudioClip* Add(AudioClip clip);
    // Waits until the background has filled every clip (tests; tools that read the samples).
    void WaitForBackground();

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
    // A clip of that length for the background to fill with what `render` makes.
    void AddLater(std::string name, int channels, int frames, const std::string& fileName, ClipLoadReport& report,
                  std::function<std::vector<float>()> render);
    void Work();

    struct Job {
        AudioClip* clip;
        std::string fileName;
        std::function<std::vector<float>()> render;  // owns copies of the definitions it needs
    };

    std::vector<std::unique_ptr<AudioClip>> clips_;
    std::map<std::string, const AudioClip*, std::less<>> byName_;
    std::map<std::string, PatchDef, std::less<>> patches_;  // by name, for tracks loaded later

    // The background: jobs_, busy_ and stopping_ under mutex_.
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread worker_;
};

}  // namespace engine
