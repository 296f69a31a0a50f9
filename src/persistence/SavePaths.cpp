/*
 * Builds save paths from the data folder in the current Engine's definition, read at each call.
 */
#include "persistence/SavePaths.h"

#include "platform/core/Engine.h"

std::string SavePath(std::string_view fileName) {
    return engine::Engine::Current()->Def().dataDir.string() + "/" + std::string(fileName);
}
