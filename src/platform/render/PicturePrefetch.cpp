/*
 * Rasterises a list of SVG pictures on one worker thread and hands each result over once. Start
 * launches Work, which walks the names in order, while Take and Pending look in from other
 * threads. They meet in a state per name, guarded with the pixels by one mutex: whoever moves an
 * entry out of Waiting first, worker or caller, decides who makes that picture.
 */
#include "platform/render/PicturePrefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "platform/render/SvgSize.h"
#include "platform/storage/Files.h"

namespace engine {

std::shared_ptr<PicturePrefetch> PicturePrefetch::Start(std::filesystem::path folder,
                                                        const RenderSettingsDef& settings,
                                                        std::vector<std::string> names) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<PicturePrefetch> prefetch(new PicturePrefetch(std::move(folder), settings, std::move(names)));
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    std::fill(prefetch->states_.begin(), prefetch->states_.end(), State::Done);  // no threads: nothing made ahead
#else
    // Started last, once every member is built. The thread gets a raw pointer because a shared one
    // would keep the object alive from inside its own thread; the destructor's join keeps the
    // pointer valid.
    prefetch->worker_ = std::thread([raw = prefetch.get()] { raw->Work(); });
#endif
    return prefetch;
}

PicturePrefetch::PicturePrefetch(std::filesystem::path folder, const RenderSettingsDef& settings,
                                 std::vector<std::string> names)
    : folder_(std::move(folder)), settings_(settings), names_(std::move(names)),
      states_(names_.size(), State::Waiting),
      surfaces_(names_.size(), nullptr) {}

PicturePrefetch::~PicturePrefetch() {
    if (worker_.joinable()) {
        {
            // Work reads the flag between pictures, so the join waits for at most the one in
            // progress.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        worker_.join();
    }
    for (SDL_Surface* surface : surfaces_)
        if (surface) SDL_FreeSurface(surface);
}

void PicturePrefetch::Work() {
    // With the default settings this is 128 / 100 = 1.28 pixels per SVG unit.
    const float scale = settings_.pixelsPerUnit / settings_.svgUnitsPerUnit;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            if (states_[i] != State::Waiting) continue;  // a caller took it on itself
            states_[i] = State::Working;
        }
        const std::string& name = names_[i];
        SDL_Surface* surface = nullptr;
        auto bytes = Files::ReadAll(folder_ / (name + ".svg"));
        if (bytes) {
            if (const auto size = MeasureSvg(*bytes, scale)) {
                // The stream reads `bytes` in place, so the buffer must outlive the load. The
                // loader leaves the stream open, hence the close below.
                SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
                surface = IMG_LoadSizedSVG_RW(rw, size->askedWidth, size->askedHeight);
                SDL_RWclose(rw);
            }
        }
        std::lock_guard lock(mutex_);
        surfaces_[i] = surface;
        // Set on failure too, with a null surface, or a caller waiting in Take would never wake.
        states_[i] = State::Done;
        finished_.notify_all();
    }
}

bool PicturePrefetch::Pending() {
    std::lock_guard lock(mutex_);
    return std::any_of(states_.begin(), states_.end(), [](State s) { return s != State::Done; });
}

SDL_Surface* PicturePrefetch::Take(std::string_view name) {
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return nullptr;
    const auto index = static_cast<std::size_t>(it - names_.begin());
    std::unique_lock lock(mutex_);
    if (states_[index] == State::Waiting) {
        // Done makes the worker skip this entry and stops Pending from counting it.
        states_[index] = State::Done;
        return nullptr;
    }
    finished_.wait(lock, [&] { return states_[index] == State::Done; });
    // Clearing the slot passes ownership on: a second Take gets null and the destructor does not
    // free these pixels.
    return std::exchange(surfaces_[index], nullptr);
}

}  // namespace engine
