#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Runs the real game binary headless and reads what it wrote.
struct ScenarioRun {
    int exitCode = -1;
    std::string stdoutText;
    std::string stderrText;
    std::vector<nlohmann::json> events;  // the event log, one object per line

    // Events of one name, in order.
    std::vector<nlohmann::json> Named(const std::string& name) const;
    bool Has(const std::string& name) const { return !Named(name).empty(); }
};

// A fresh folder under the test's temporary directory, removed when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Writes a script (lines joined with newlines) into `folder` and returns its path.
std::filesystem::path WriteScript(const TempFolder& folder, const std::vector<std::string>& lines,
                                  const std::string& name = "script.jsonl");

// Runs `plumazo --headless --events <file> --data-dir <folder>/data <args...>` and collects
// the exit code, the output and the event log.
ScenarioRun RunPlumazo(const TempFolder& folder, const std::vector<std::string>& args);

// The fixtures folder of the tests (small levels, broken files).
std::filesystem::path FixturePath(const std::string& relative);

// A copy of a fixture assets folder (levels, kinds, a few pictures) that also sees the game's own
// pictures of every sprite folder the fixture leaves out, so that the screens built in code find
// theirs and the start-up check of interface pictures passes. Made below `folder`.
std::filesystem::path FixtureWithGameSprites(const TempFolder& folder, const std::string& fixture);
