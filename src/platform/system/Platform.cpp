/*
 * Wraps SDL's start and shutdown, clock, sleep and base path, with one session object at a time
 * owning the shutdown.
 */
#include "platform/system/Platform.h"

#include <SDL.h>

namespace engine {

Result<PlatformSession> PlatformSession::Start(bool timer) {
    if (SDL_Init(timer ? SDL_INIT_TIMER : 0) != 0)
        return Result<PlatformSession>::Failure(std::string("SDL: ") + SDL_GetError());
    PlatformSession session;
    // Set only after SDL_Init succeeded; moving a session clears the flag in the source, so
    // SDL_Quit runs once.
    session.started_ = true;
    return session;
}

PlatformSession::~PlatformSession() {
    if (started_) SDL_Quit();
}

double PlatformClock::Seconds() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void PlatformClock::Sleep(double seconds) {
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

std::filesystem::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder = base;
    // The path has its own copy of the text by now, so SDL's buffer can go.
    SDL_free(base);
    return folder;
}

}  // namespace engine
