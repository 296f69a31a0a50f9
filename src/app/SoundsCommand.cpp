/*
 * Registers the sounds subcommand, whose callback finds the assets folder and runs the report on
 * its "sounds" subfolder, passing the result out through exitCode.
 */
#include "app/SoundsCommand.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "app/AssetsFolder.h"
#include "tools/SoundsReport.h"

void AddSoundsCommand(CLI::App& cli, int& exitCode) {
    struct Options {
        std::string wav;
        std::string assets;
    };
    // Shared with the callback because parsing writes these fields after this function has
    // returned. exitCode is held by reference, so it too must outlive the parse.
    auto options = std::make_shared<Options>();
    CLI::App* sounds = cli.add_subcommand("sounds", "Render every sound, print its length, peak and RMS");
    sounds->add_option("--wav", options->wav, "Also write each clip as a WAV file into this folder");
    sounds->add_option("--assets", options->assets, "The game's assets folder (else found as the game finds it)");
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
