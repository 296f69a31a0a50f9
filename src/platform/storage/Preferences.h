#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Result.h"

namespace engine {

// Small settings by key (volumes, frame rate, consent): integers and floats, kept in
// prefs.json of the data folder. Every change is written at once (atomically), so a setting
// is never lost to a crash.
class Preferences {
public:
    Preferences() = default;
    // Loads the file if it exists. A damaged file is reported and set aside as
    // prefs.json.damaged; the store starts empty.
    Status Open(const std::filesystem::path& file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);

    // The last write error, empty when the last write succeeded.
    const std::string& LastError() const { return lastError_; }

private:
    void Save();

    std::filesystem::path file_;
    std::map<std::string, std::variant<int, float>, std::less<>> values_;
    std::string lastError_;
};

}  // namespace engine
