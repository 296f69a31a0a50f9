#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Scenario.h"

namespace {

// The event log of one recorded four-launch level (blocks, enemies, grass, a balloon, abilities,
// the win, the result and the saves), hashed. Any change to play, physics, timing or the log
// shows here at once. When a change is meant to alter play, docs/architecture.md says how to
// take the new value.
constexpr char kReplay[] = "replays/juego1/level_038.jsonl";
constexpr char kGolden[] = "7de126c453965cac";

// FNV-1a over every event as written, one per line, without the run's own data folder.
std::string Hash(const ScenarioRun& run) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (nlohmann::json e : run.events) {
        e.erase("data_dir");
        for (char c : e.dump() + "\n") h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

TEST(GoldenReplayTest, TheEventLogOfARecordedLevelIsUnchanged) {
    TempFolder dir;
    const std::string script = std::string(PLUMAZO_SOURCE_ASSETS) + "/" + kReplay;
    auto run = RunPlumazo(dir, {"--scene", "Juego", "--variant", "0", "--level", "38", "--seed", "24301", "--script",
                                script});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.Has("result")) << "the replay no longer wins";
    const std::string hash = Hash(run);
    if (hash != kGolden) {
        const auto kept = std::filesystem::temp_directory_path() / "plumazo-golden-events.jsonl";
        std::filesystem::copy_file(dir / "events.jsonl", kept, std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << "the event log of " << kReplay << " changed: hash " << hash << ", golden " << kGolden
                      << "; the new log is kept in " << kept.string();
    }
}

}  // namespace
