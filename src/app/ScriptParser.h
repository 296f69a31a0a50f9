#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptStep.h"
#include "platform/core/Result.h"

// Reads a headless script: one JSON object per line, blank lines and lines starting with '#'
// skipped. Any fault names the line and what was expected.
class ScriptParser {
public:
    static engine::Result<std::vector<ScriptStep>> ParseFile(const std::filesystem::path& file);
    static engine::Result<std::vector<ScriptStep>> Parse(std::string_view text, std::string_view sourceName = "script");
    static engine::Result<ScriptStep> ParseLine(std::string_view line, int lineNumber);
};
