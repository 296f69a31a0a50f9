/*
 * Looks up fields of a JSON object and turns each into a checked C++ value or a FieldError.
 * Required reads go through Child, which finds the key and notes it in read_; optional ones ask
 * Has first and return the fallback when the key is absent. RejectUnknown compares the object with
 * read_, so it has to come after the last read.
 */
#include "platform/audio/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A stream prints floats in short form, so 0.1f reads "0.1" where std::to_string would give
// "0.100000".
std::string RangeText(float min, float max) {
    std::ostringstream text;
    text << "from " << min << " to " << max;
    return text.str();
}

}  // namespace

// Only a reference to object is kept, so the JSON must outlive this reader. The check uses path_
// because path has been moved from by then.
JsonFields::JsonFields(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) {
        throw FieldError((path_.empty() ? std::string("top level") : path_) + ": expected an object");
    }
}

std::string JsonFields::PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void JsonFields::Fail(std::string_view key, std::string_view problem) const {
    throw FieldError(PathOf(key) + ": " + std::string(problem));
}

bool JsonFields::Has(std::string_view key) const { return object_.contains(key); }

// Child comes first, so an absent key is reported as missing rather than as a wrong type.
float JsonFields::Number(std::string_view key, float min, float max) {
    const nlohmann::json& value = Child(key);
    if (!value.is_number()) Fail(key, "expected a number " + RangeText(min, max));
    const double number = value.get<double>();
    // NaN compares false with both bounds, so it needs the isfinite test.
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(key, "expected a number " + RangeText(min, max) + ", got " + value.dump());
    }
    return static_cast<float>(number);
}

// The fallback is returned without a range check. A key that is present but null is an error, not
// a request for the fallback.
float JsonFields::Number(std::string_view key, float fallback, float min, float max) {
    return Has(key) ? Number(key, min, max) : fallback;
}

int JsonFields::Integer(std::string_view key, int fallback, int min, int max) {
    if (!Has(key)) return fallback;
    const nlohmann::json& value = Child(key);
    // 3.0 is refused here, as the JSON library stores it as a floating-point number.
    if (!value.is_number_integer()) {
        Fail(key, "expected a whole number " + RangeText(static_cast<float>(min), static_cast<float>(max)));
    }
    // The range is tested before narrowing to int; otherwise 4294967297 could wrap to 1 and pass.
    const long long number = value.get<long long>();
    if (number < min || number > max) {
        Fail(key, "expected a whole number " + RangeText(static_cast<float>(min), static_cast<float>(max)) + ", got " +
                      value.dump());
    }
    return static_cast<int>(number);
}

std::string JsonFields::String(std::string_view key) {
    const nlohmann::json& value = Child(key);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(key, "expected a non-empty text");
    }
    return value.get<std::string>();
}

// The fallback may be empty although a written value may not.
std::string JsonFields::String(std::string_view key, std::string fallback) { return Has(key) ? String(key) : fallback; }

const nlohmann::json& JsonFields::Child(std::string_view key) {
    const auto found = object_.find(key);
    if (found == object_.end()) Fail(key, "missing");
    // The key counts as read before its value is checked, and is stored once however often it is
    // asked for.
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
    return *found;
}

const nlohmann::json* JsonFields::Optional(std::string_view key) { return Has(key) ? &Child(key) : nullptr; }

// Has leaves no mark in read_, so a key that was only tested for is still reported here.
void JsonFields::RejectUnknown() const {
    for (const auto& [key, value] : object_.items()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) Fail(key, "unknown field");
    }
}

bool ParseJson(std::string_view text, nlohmann::json& document, std::string& error) {
    try {
        // If parse throws, the assignment does not happen and document keeps its old value.
        document = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::exception& failure) {
        // A syntax error, or a number too large for a double (out_of_range, not parse_error).
        // Drop the library's "[json.exception.parse_error.101] " tag; keep line and column.
        const std::string message = failure.what();
        const std::size_t tagEnd = message.find("] ");
        error = "not valid JSON: " + (tagEnd == std::string::npos ? message : message.substr(tagEnd + 2));
        return false;
    }
}

std::string ElementPath(std::string_view arrayPath, std::size_t index) {
    return std::string(arrayPath) + "[" + std::to_string(index) + "]";
}

}  // namespace engine
