#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Vector2.h"
#include "tools/Shot.h"

// What a replay promises, kept on its first line ("# plumazo replay {...}"), which the headless
// runner skips as a comment.
struct ReplayHeader {
    int variant = 0;
    int level = 0;
    int stars = 0;
    int score = 0;
    int launches = 0;
    std::uint64_t seed = 0;
};

// A sequence of shots written as a headless script: wait for the first character on the seat,
// pull and release each shot from the slingshot's centre (tapping for the ability when asked),
// let each settle until the next character is seated, then wait for the win, press continue and
// wait for the result. The solver evaluates exactly this text, so a replay plays what was judged.
class ReplayScript {
public:
    static constexpr float kWinTimeout = 8.0f;      // seconds after the last shot for the win to show
    static constexpr float kLongestTap = 3.0f;      // flights to far structures last about that long
    static constexpr float kDragSeconds = 0.4f;

    // The script lines (without a header) of `shots` fired from `centre` (world units).
    static std::vector<std::string> Lines(engine::Vector2 centre, const std::vector<Shot>& shots);
    // The whole replay file: the header line, then the lines.
    static std::string Text(const ReplayHeader& header, engine::Vector2 centre, const std::vector<Shot>& shots);
    // The header of a replay file; a failure names the file and what is wrong.
    static engine::Result<ReplayHeader> ReadHeader(const std::filesystem::path& file);
    // "level_007.jsonl": the replay file of a level index.
    static std::string FileName(int level);
};
