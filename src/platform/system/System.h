#pragma once

#include <string_view>

#include "platform/core/Result.h"

namespace engine {

// Opens a web address in the system browser. Headless runs only log an `open_url` event.
// Only http and https addresses are opened: the address is a setting, but nothing should
// make the game hand a file or a program path to the desktop. A failure says why.
Status OpenUrl(std::string_view url);

}  // namespace engine
