#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Vector2.h"

// What the level tools need to know of one shipped level, read from its files the way the
// game's catalogue lists it.
struct LevelInfo {
    int variant = 0;
    int level = 0;                       // index in the catalogue, from 0
    std::string file;                    // the level's asset name ("juego1/levels/level_004")
    engine::Vector2 centre{};            // the slingshot's pull centre, world units
    std::vector<int> characters;         // character types in serving order (the last one listed first)
    int enemies = 0;

    // The level `level` of game `variant` below `assetsDir`; a failure names the file and the field.
    static engine::Result<LevelInfo> Read(const std::filesystem::path& assetsDir, int variant, int level);
    // How many levels the game's catalogue lists; a failure names the file.
    static engine::Result<int> Count(const std::filesystem::path& assetsDir, int variant);
    // "juego1" for variant 0, "juego2" for 1: the game's data folder, and its replays folder.
    static std::string Folder(int variant) { return "juego" + std::to_string(variant + 1); }
};
