#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/render/RenderSettings.h"

struct SDL_Surface;

namespace engine {

// A few pictures rasterised from the first moments of a window's start, before its renderer
// (and so any SpriteLibrary) exists: making the window and its renderer takes the main thread
// 70-100 ms, which one thread here spends on the first screen's pictures (its backdrop alone is
// about 50 ms) instead of the first frame waiting for them. A SpriteLibrary given one asks it
// first for a picture's pixels and rasterises itself whatever it does not hold.
//
// Only SVG pictures whose header states their size are made here, at exactly the size and by
// the same rasteriser the library uses, so a picture looks the same whoever made it.
class PicturePrefetch {
public:
    // Starts one thread rasterising `names` (sprite names below `folder`) in that order, at the
    // settings' pixels per world unit. Needs no video system.
    static std::shared_ptr<PicturePrefetch> Start(std::filesystem::path folder, const RenderSettingsDef& settings,
                                                  std::vector<std::string> names);
    ~PicturePrefetch();  // waits for the thread; frees the pixels nobody took
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The pixels of that picture, the caller's to free, waited for while the thread is on it;
    // null for a name not in the list, one the thread has not begun (it is left to the caller,
    // which rasterises it sooner than waiting would), one taken already, or one this could not
    // make (a picture without a stated size, a missing file). Any thread.
    SDL_Surface* Take(std::string_view name);
    // True while the thread has pictures still to make (like SpriteLibrary::Pending).
    bool Pending();

private:
    PicturePrefetch(std::filesystem::path folder, const RenderSettingsDef& settings, std::vector<std::string> names);
    void Work();

    std::filesystem::path folder_;
    RenderSettingsDef settings_;
    std::vector<std::string> names_;      // never changes once started
    enum class State { Waiting, Working, Done };
    std::vector<State> states_;           // mutex_; Done also for one left to a caller
    std::vector<SDL_Surface*> surfaces_;  // mutex_; null when not made or taken
    bool stopping_ = false;               // mutex_
    std::mutex mutex_;
    std::condition_variable finished_;
    std::thread worker_;
};

}  // namespace engine
