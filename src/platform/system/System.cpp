/*
 * Checks an address by its prefix, logs the request and passes it to SDL unless the engine runs
 * headless.
 */
#include "platform/system/System.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace engine {

Status OpenUrl(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    // Logged before the check, so refused addresses appear too, with opened false.
    LogEvent("open_url", {{"url", url}, {"opened", web}});
    if (!web) {
        spdlog::warn("not opening '{}': only http and https addresses are opened", url);
        return Status::Failure("not opening '" + std::string(url) + "': only http and https addresses are opened");
    }
    Engine* engine = Engine::Current();
    // Without a current engine the address is still opened.
    if (engine && engine->Def().headless) return Status::Success();
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        return Status::Failure("cannot open '" + std::string(url) + "': " + SDL_GetError());
    return Status::Success();
}

}  // namespace engine
