#include "platform/system/System.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace engine {

bool OpenUrl(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    LogEvent("open_url", {{"url", url}, {"opened", web}});
    if (!web) {
        spdlog::warn("not opening '{}': only http and https addresses are opened", url);
        return false;
    }
    Engine* engine = Engine::Current();
    if (engine && engine->Def().headless) return true;
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace engine
