/*
 * Loads a folder of sounds, prints a table of their levels and turns what it finds into an exit
 * code. Load errors are reported first, then each loaded clip is measured, printed, judged and,
 * when a WAV folder is given, written there. One code variable runs through all of it, and a
 * failed write outranks a bad clip.
 */
#include "tools/SoundsReport.h"

#include <string>

#include "platform/audio/ClipLevels.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/WavEncoder.h"
#include "platform/storage/Files.h"

namespace {

constexpr int kBadClip = 1;
constexpr int kCannotWrite = 2;

// Both limits are exclusive: a peak of exactly 0.0 fails, and so does an RMS equal to the quietest
// one. A clip that breaks both gets only the message about its peak.
bool Judge(const engine::AudioClip& clip, const engine::ClipLevels& levels, double quietestRms, std::FILE* err) {
    if (levels.peakDecibels >= 0.0) {
        std::fprintf(err, "plumazo: sounds: %s clips (peak %.1f dBFS); lower its gain\n", clip.Name().c_str(),
                     levels.peakDecibels);
        return false;
    }
    if (levels.rmsDecibels <= quietestRms) {
        std::fprintf(err, "plumazo: sounds: %s is too faint (RMS %.1f dBFS, needs above %.0f)\n", clip.Name().c_str(),
                     levels.rmsDecibels, quietestRms);
        return false;
    }
    return true;
}

engine::Status WriteWav(const engine::AudioClip& clip, const std::filesystem::path& folder) {
    return engine::Files::WriteAtomic(folder / (clip.Name() + ".wav"), engine::EncodeWav(clip));
}

}  // namespace

int RunSoundsReport(const SoundsReportDef& def, std::FILE* out, std::FILE* err) {
    engine::ClipLibrary library;
    const engine::ClipLoadReport report = library.LoadFolder(def.soundsFolder);
    int code = 0;
    for (const std::string& error : report.errors) {
        std::fprintf(err, "plumazo: sounds: %s\n", error.c_str());
        code = kBadClip;
    }
    // The folder is made before the table starts, so a failure here returns without printing any
    // of it.
    if (!def.wavFolder.empty()) {
        if (engine::Status made = engine::Files::EnsureFolder(def.wavFolder); !made) {
            std::fprintf(err, "plumazo: sounds: %s\n", made.error().c_str());
            return kCannotWrite;
        }
    }
    std::fprintf(out, "%-24s %8s %8s %10s %10s\n", "clip", "channels", "seconds", "peak dBFS", "RMS dBFS");
    library.ForEach([&](const engine::AudioClip& clip) {
        const engine::ClipLevels levels = engine::ClipLevels::Of(clip);
        std::fprintf(out, "%-24s %8d %8.2f %10.1f %10.1f\n", clip.Name().c_str(), clip.Channels(), clip.Seconds(),
                     levels.peakDecibels, levels.rmsDecibels);
        // Judge stands first in the condition so that it still runs, and prints its message, once
        // code is set; the second test keeps a 2 from dropping to 1.
        if (!Judge(clip, levels, def.quietestRms, err) && code == 0) code = kBadClip;
        // After a failed write the remaining clips are still measured and listed, but no longer
        // written.
        if (def.wavFolder.empty() || code == kCannotWrite) return;
        if (engine::Status written = WriteWav(clip, def.wavFolder); !written) {
            std::fprintf(err, "plumazo: sounds: %s\n", written.error().c_str());
            code = kCannotWrite;
        }
    });
    return code;
}
