#include "platform/system/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

constexpr double kLongestStep = 0.25;  // seconds

#ifdef __EMSCRIPTEN__
struct BrowserLoop {
    FrameLoop::FrameFn frame;
    double last = 0.0;  // milliseconds, the page's clock
    bool shown = false;
};

void BrowserFrame(void* arg) {
    auto& loop = *static_cast<BrowserLoop*>(arg);
    const double now = emscripten_get_now();
    const double delta = std::min((now - loop.last) / 1000.0, kLongestStep);
    loop.last = now;
    if (!loop.frame(static_cast<float>(delta))) {
        emscripten_cancel_main_loop();
        delete &loop;  // and with it what the frames owned
        return;
    }
    if (!loop.shown) {
        loop.shown = true;
        // The page hides its loading bar and notes the start-up time.
        EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    }
}
#endif

}  // namespace

bool FrameLoop::Run(FrameFn frame, RateFn targetRate) {
#ifdef __EMSCRIPTEN__
    (void)targetRate;  // the browser paces frames to the display
    // Lives until the last frame: the browser calls back into it on every frame.
    auto* loop = new BrowserLoop{std::move(frame), emscripten_get_now(), false};
    // 0 frames per second: the display's own frame callback. 0: return now rather than unwinding
    // out of the caller, whose locals the callbacks would otherwise overwrite.
    emscripten_set_main_loop_arg(BrowserFrame, loop, 0, 0);
    return false;
#else
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = static_cast<double>(now - last) / frequency;
        last = now;
        if (!frame(static_cast<float>(std::min(delta, kLongestStep)))) return true;
        const int rate = targetRate() > 0 ? targetRate() : 60;
        const double budget = 1.0 / rate;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
#endif
}

}  // namespace engine
