#include "app/Tools.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "app/AssetsFolder.h"
#include "app/SaveCommand.h"
#include "tools/SoundsReport.h"

namespace {

// plumazo sounds [--wav DIR] [--assets DIR]
void AddSoundsCommand(CLI::App& cli, int& exitCode) {
    struct Options {
        std::string wav;
        std::string assets;
    };
    auto options = std::make_shared<Options>();
    CLI::App* sounds = cli.add_subcommand("sounds", "Render every sound, print its length, peak and RMS");
    sounds->add_option("--wav", options->wav, "Also write each clip as a WAV file into this folder");
    sounds->add_option("--assets", options->assets, "The game's assets folder");
    sounds->callback([options, &exitCode] {
        auto assets = FindAssetsFolder(options->assets);
        if (!assets) {
            std::fprintf(stderr, "plumazo: %s\n", assets.error().c_str());
            exitCode = 2;
            return;
        }
        exitCode = RunSoundsReport({.soundsFolder = *assets / "sounds", .wavFolder = options->wav}, stdout, stderr);
    });
}

}  // namespace

void AddToolCommands(CLI::App& cli, int& exitCode) {
    // Each tool adds its subcommand here with a callback that sets exitCode.
    AddSaveCommand(cli, exitCode);
    AddSoundsCommand(cli, exitCode);
}
