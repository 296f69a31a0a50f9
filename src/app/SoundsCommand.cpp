/*
 * Looks for the assets folder and runs the sound report on its sounds subfolder; with no folder it
 * prints why and returns 2.
 */
#include "app/SoundsCommand.h"

#include <cstdio>

#include "app/AssetsFolder.h"
#include "tools/SoundsReport.h"

int RunSoundsCommand(const std::string& wav, const std::string& assetsDir) {
    auto assets = FindAssetsFolder(assetsDir);
    if (!assets) {
        std::fprintf(stderr, "plumazo: %s\n", assets.error().c_str());
        return 2;
    }
    return RunSoundsReport({.soundsFolder = *assets / "sounds", .wavFolder = wav}, stdout, stderr);
}
