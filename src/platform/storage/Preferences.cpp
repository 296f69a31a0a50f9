/*
 * Holds a map of integers and floats in memory and mirrors it to one JSON file. Open remembers the
 * path and fills the map; the getters read only the map. A setter, or a delete that finds its key,
 * changes the map first and then has Save rewrite the whole file. When that write fails, the new
 * value still stands in memory and the message waits in lastError_.
 */
#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "platform/storage/Files.h"

namespace engine {

Status Preferences::Open(const std::filesystem::path& file) {
    file_ = file;
    values_.clear();
    if (!Files::Exists(file)) return Status::Success();
    auto text = Files::ReadAll(file);
    if (!text) return Status::Failure(text.error());
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // file_ already names the damaged file, so the next change overwrites it; the copy is what
        // preserves its contents.
        const std::filesystem::path aside = file.string() + ".damaged";
        (void)Files::CopyAtomic(file, aside);
        return Status::Failure(file.string() + ": not a JSON object; kept as " + aside.string() + ", starting afresh");
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Integers are tested first because is_number() is true for them too. Other kinds of value
        // are skipped, and the next Save drops them from the file.
        if (it.value().is_number_integer()) values_[it.key()] = it.value().get<int>();
        else if (it.value().is_number()) values_[it.key()] = it.value().get<float>();
    }
    return Status::Success();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // The stored type must match: after SetFloat("a", 2.0f), GetInt("a", 7) returns 7 although
    // HasKey("a") is true.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    Save();
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
    Save();
}

void Preferences::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        Save();
    }
}

void Preferences::Save() {
    if (file_.empty()) return;  // an in-memory store (tests)
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](auto v) { json[entry.first] = v; }, entry.second);
    }
    Status written = Files::WriteAtomic(file_, json.dump(2) + "\n");
    lastError_ = written ? "" : written.error();
    if (!written) spdlog::warn("preferences not saved: {}", written.error());
}

}  // namespace engine
