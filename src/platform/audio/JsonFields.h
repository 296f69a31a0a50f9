#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A content error: the message starts with the path of the field at fault
// ("layers[1].envelope.attack: expected a number from 0 to 10"); the loader prefixes the file.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one JSON object, checking type and range and remembering which keys
// were read, so a misspelt key ("atack") is an error instead of a silently ignored default.
// Every failure throws FieldError naming the field. Load-time only.
class JsonFields {
public:
    // path is where this object sits in its file ("" for the top level, "layers[0]").
    JsonFields(const nlohmann::json& object, std::string path);

    std::string PathOf(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    bool Has(std::string_view key) const;

    float Number(std::string_view key, float min, float max);                  // required
    float Number(std::string_view key, float fallback, float min, float max);  // optional
    int Integer(std::string_view key, int fallback, int min, int max);
    std::string String(std::string_view key);  // required, not empty
    std::string String(std::string_view key, std::string fallback);

    // One of a fixed set of words, e.g. "wave": "sine" | "square" | …
    template <class E>
    E Choice(std::string_view key, E fallback, std::initializer_list<std::pair<std::string_view, E>> words);

    // The raw value of a field; Child requires it, Optional answers nullptr when absent.
    const nlohmann::json& Child(std::string_view key);
    const nlohmann::json* Optional(std::string_view key);

    // Call after reading every known field: fails on the first key nobody asked for.
    void RejectUnknown() const;

private:
    const nlohmann::json& object_;
    std::string path_;
    std::vector<std::string> read_;
};

// Parses a whole document; on failure answers false with the reason and where
// ("parse error at line 3, column 7: …").
bool ParseJson(std::string_view text, nlohmann::json& document, std::string& error);

// "layers" + 2 → "layers[2]", the path of an array element.
std::string ElementPath(std::string_view arrayPath, std::size_t index);

template <class E>
E JsonFields::Choice(std::string_view key, E fallback, std::initializer_list<std::pair<std::string_view, E>> words) {
    if (!Has(key)) return fallback;
    const std::string word = String(key);
    for (const auto& [name, value] : words) {
        if (word == name) return value;
    }
    std::string expected;
    for (const auto& [name, value] : words) {
        expected += expected.empty() ? "" : ", ";
        expected += name;
    }
    Fail(key, "unknown value \"" + word + "\" (expected one of: " + expected + ")");
}

}  // namespace engine
