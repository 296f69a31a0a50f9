/*
 * Turns a folder of sound files into clips that can be found by name. LoadFolder adds WAV files
 * and patches as it meets them, but only parses tracks, which are rendered in a second pass once
 * the patches are known. New clips go through Add, where the first of two equal names wins. In
 * Background mode a clip is registered with its length but no samples, and a job is queued for
 * Work to fill it on the worker thread. The two threads share the queue and its flags under
 * mutex_, while the maps stay with the loading thread because each job carries its own
 * definitions.
 */
#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

#include "platform/audio/PatchSynth.h"
#include "platform/audio/ReadFileBytes.h"
#include "platform/audio/SoundFileReader.h"
#include "platform/audio/TrackSynth.h"
#include "platform/audio/WavDecoder.h"

namespace engine {

// A parsed track waiting for its instruments. The file name is kept beside the clip name because
// reports quote it with its extension.
struct ClipLibrary::PendingTrack {
    std::string name;
    std::string fileName;
    TrackDef def;
};

namespace {

// If the folder cannot be opened, error is set and the list is empty, so the caller must test
// error to tell this from an empty folder.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder, std::error_code& error) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no specified order. Sorting makes the winner of a name clash the
    // same on every run: a patch "hit.json" comes before "hit.wav" and keeps the name.
    std::sort(files.begin(), files.end());
    return files;
}

// A channel's instrument: the track's own patch of that name, else a patch file's.
const PatchDef* FindInstrument(const TrackDef& track, const std::string& name,
                               const std::map<std::string, PatchDef, std::less<>>& patches) {
    // The result points into the track or the patch map, so it is good only while that owner
    // lives.
    for (const auto& [instrumentName, patch] : track.instruments) {
        if (instrumentName == name) return &patch;
    }
    const auto found = patches.find(name);
    return found == patches.end() ? nullptr : &found->second;
}

}  // namespace

ClipLoadReport ClipLibrary::LoadFolder(const std::filesystem::path& folder, ClipSamples samples) {
    ClipLoadReport report;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A web page built without threads has no worker to hand the synthesis to: render now.
    if (samples == ClipSamples::Background) samples = ClipSamples::Rendered;
#endif
    std::error_code error;
    const std::vector<std::filesystem::path> files = FilesOf(folder, error);
    if (error) {
        report.errors.push_back(folder.filename().string() + ": cannot list the folder (" + error.message() + ")");
        return report;
    }
    // Patches first, all of them, so that a track can play any patch of the folder.
    std::vector<PendingTrack> tracks;
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".wav") LoadWav(file, report);
        if (file.extension() == ".json") LoadSoundFile(file, samples, tracks, report);
    }
    // A track that shares its name with a WAV file or a patch loses the clash whatever the sort
    // order, since it is added last.
    for (const PendingTrack& track : tracks) RenderPendingTrack(track, samples, report);
    if (samples == ClipSamples::Background) {
        {
            // The music plays from the first frame: the tracks go to the worker before the patches.
            std::lock_guard lock(mutex_);
            // Tracks are stereo and patches mono, so the channel count tells them apart. Each job
            // matches exactly one of the two passes and keeps its order within it: patch A, patch
            // B, track C becomes C, A, B.
            std::deque<Job> ordered;
            for (bool music : {true, false})
                for (Job& job : jobs_)
                    if (job.render && (job.clip->Channels() == 2) == music) ordered.push_back(std::move(job));
            jobs_ = std::move(ordered);
        }
        // One worker serves all loads. A later Background load finds it already running, perhaps
        // asleep, and the notify below wakes it.
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
        changed_.notify_all();
    }
    return report;
}

ClipLibrary::~ClipLibrary() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker cannot test the flag, miss the notify and then
        // sleep for good.
        stopping_ = true;
    }
    changed_.notify_all();
    // A render in progress is finished first, as nothing interrupts it. The members the worker
    // uses must not be destroyed before this returns.
    worker_.join();
}

void ClipLibrary::AddLater(std::string name, int channels, int frames, const std::string& fileName,
                           ClipLoadReport& report, std::function<std::vector<float>()> render) {
    // Registered before any sample exists, so Find returns the clip at once and its length is
    // already settled.
    const AudioClip* added = Add(AudioClip::Later(name, channels, frames));
    if (added == nullptr) {
        report.errors.push_back(fileName + ": a clip named \"" + name + "\" is already loaded");
        return;
    }
    ++report.loaded;
    {
        std::lock_guard lock(mutex_);
        // The library owns its clips; only the worker fills this one, once.
        jobs_.push_back({const_cast<AudioClip*>(added), fileName, std::move(render)});
    }
}

void ClipLibrary::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        // Tested before the queue is used, so jobs still waiting at shutdown are dropped rather
        // than rendered.
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop. Otherwise WaitForBackground could see an empty queue
        // and no busy worker while this job is still unrendered.
        busy_ = true;
        // Rendering runs unlocked, so the loading thread can go on queueing jobs meanwhile.
        lock.unlock();
        std::vector<float> samples = job.render();
        float peak = 0.0f;
        for (float sample : samples) peak = std::max(peak, std::abs(sample));
        // Counts single samples, not frames: a stereo clip of 48000 frames expects 96000.
        if (samples.size() != static_cast<std::size_t>(job.clip->Frames() * job.clip->Channels()))
            spdlog::warn("sounds: {}: rendered {} samples where its length gives {}; cut or padded to that", job.fileName,
                         samples.size(), job.clip->Frames() * job.clip->Channels());
        if (peak > 1.0f) spdlog::warn("sounds: {}: peaks at {}, above full scale; lower its gain", job.fileName, peak);
        job.clip->Fill(std::move(samples));
        lock.lock();
        busy_ = false;
        // The same condition variable serves the worker and WaitForBackground, so all waiters are
        // woken and each tests its own predicate.
        changed_.notify_all();
    }
}

void ClipLibrary::WaitForBackground() {
    std::unique_lock lock(mutex_);
    // Returns at once when nothing was ever queued.
    changed_.wait(lock, [&] { return stopping_ || (jobs_.empty() && !busy_); });
}

void ClipLibrary::LoadSoundFile(const std::filesystem::path& file, ClipSamples samples,
                                std::vector<PendingTrack>& tracks, ClipLoadReport& report) {
    const std::string fileName = file.filename().string();
    const std::optional<std::string> text = ReadFileBytes(file);
    if (!text) {
        report.errors.push_back(fileName + ": cannot be read");
        return;
    }
    SoundFileResult result = ReadSoundFile(*text, fileName);
    if (!result.error.empty()) {
        report.errors.push_back(result.error);
    } else if (PatchDef* patch = std::get_if<PatchDef>(&result.def)) {
        if (samples == ClipSamples::Background) {
            AddLater(file.stem().string(), 1, static_cast<int>(PatchFrames(*patch)), fileName, report,
                     [def = *patch] { return RenderPatch(def); });
        } else {
            AudioClip clip = samples == ClipSamples::Silent
                                 ? AudioClip::Silence(file.stem().string(), 1, static_cast<int>(PatchFrames(*patch)))
                                 : AudioClip(file.stem().string(), 1, RenderPatch(*patch));
            AddChecked(std::move(clip), fileName, report, samples);
        }
        // Moved only now, because the length, the render and the job's copy above all read it. The
        // patch is kept as an instrument even if its clip was refused for a taken name.
        patches_.emplace(file.stem().string(), std::move(*patch));
    } else {
        tracks.push_back({file.stem().string(), fileName, std::get<TrackDef>(std::move(result.def))});
    }
}

void ClipLibrary::RenderPendingTrack(const PendingTrack& track, ClipSamples samples, ClipLoadReport& report) {
    std::vector<const PatchDef*> instruments;
    // Builds one entry per channel, in channel order. A single unknown instrument drops the whole
    // track, in Silent mode too.
    for (std::size_t c = 0; c < track.def.channels.size(); ++c) {
        const std::string& instrument = track.def.channels[c].instrument;
        const PatchDef* patch = FindInstrument(track.def, instrument, patches_);
        if (patch == nullptr) {
            report.errors.push_back(track.fileName + ": channels[" + std::to_string(c) +
                                    "].instrument: no instrument or patch named \"" + instrument + "\"");
            return;
        }
        instruments.push_back(patch);
    }
    if (samples == ClipSamples::Background) {
        // The worker gets its own copies of the track and of every instrument it plays.
        std::vector<PatchDef> own;
        // An instrument used by two channels is copied twice, which keeps one entry per channel.
        own.reserve(instruments.size());
        for (const PatchDef* patch : instruments) own.push_back(*patch);
        AddLater(track.name, 2, static_cast<int>(TrackFrames(track.def)), track.fileName, report,
                 [def = track.def, own = std::move(own)] {
                     // The pointers are taken when the job runs, so they refer to the copies held
                     // by the very closure that is running.
                     std::vector<const PatchDef*> played;
                     for (const PatchDef& patch : own) played.push_back(&patch);
                     return RenderTrack(def, played);
                 });
        return;
    }
    AudioClip clip = samples == ClipSamples::Silent
                         ? AudioClip::Silence(track.name, 2, static_cast<int>(TrackFrames(track.def)))
                         : AudioClip(track.name, 2, RenderTrack(track.def, instruments));
    AddChecked(std::move(clip), track.fileName, report, samples);
}

void ClipLibrary::LoadWav(const std::filesystem::path& file, ClipLoadReport& report) {
    const std::string fileName = file.filename().string();
    const std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) {
        report.errors.push_back(fileName + ": cannot be read");
        return;
    }
    WavResult result = DecodeWav(std::as_bytes(std::span(bytes->data(), bytes->size())), file.stem().string());
    if (!result.error.empty()) {
        report.errors.push_back(fileName + ": " + result.error);
        return;
    }
    // WAV samples are read in full whatever the load's mode, so their peak is checked even in a
    // Silent load.
    AddChecked(std::move(*result.clip), fileName, report, ClipSamples::Rendered);
}

void ClipLibrary::AddChecked(AudioClip clip, const std::string& fileName, ClipLoadReport& report, ClipSamples samples) {
    // Silence has no peak to look for; a music loop is millions of samples.
    float peak = 0.0f;
    if (samples == ClipSamples::Rendered)
        for (float sample : clip.Samples()) peak = std::max(peak, std::abs(sample));
    // Copied first because the move below gives the clip away even when Add refuses it, and the
    // error still needs the name.
    const std::string name = clip.Name();
    if (Add(std::move(clip)) == nullptr) {
        report.errors.push_back(fileName + ": a clip named \"" + name + "\" is already loaded");
        return;
    }
    ++report.loaded;
    // A peak of exactly 1.0 passes; a sample of -1.25 counts as 1.25 and warns, but the clip stays
    // loaded.
    if (peak > 1.0f) {
        report.warnings.push_back(fileName + ": peaks at " + std::to_string(peak) +
                                  ", above full scale; lower its gain");
    }
}

const AudioClip* ClipLibrary::Add(AudioClip clip) {
    // Tested before anything is stored, so a refused clip leaves both containers unchanged.
    if (byName_.contains(clip.Name())) return nullptr;
    // Each clip has its own heap allocation, so growing the vector moves only the owning pointers
    // and the addresses handed out stay good.
    clips_.push_back(std::make_unique<AudioClip>(std::move(clip)));
    const AudioClip* added = clips_.back().get();
    byName_.emplace(added->Name(), added);
    return added;
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

}  // namespace engine
