#include "platform/assets/AssetReader.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {

AssetReader::AssetReader(const nlohmann::json& object, std::string file, std::string path, const AssetDatabase& assets,
                         std::vector<AssetError>& errors)
    : object_(object), file_(std::move(file)), path_(std::move(path)), assets_(assets), errors_(errors) {}

const nlohmann::json* AssetReader::Member(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

bool AssetReader::IsArray(const nlohmann::json& v) { return v.is_array(); }
bool AssetReader::IsObject(const nlohmann::json& v) { return v.is_object(); }
size_t AssetReader::SizeOf(const nlohmann::json& v) { return v.size(); }
const nlohmann::json& AssetReader::At(const nlohmann::json& v, size_t index) { return v[index]; }

std::string AssetReader::PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void AssetReader::Error(std::string_view key, std::string message) { ErrorAt(PathOf(key), std::move(message)); }

void AssetReader::ErrorAt(const std::string& path, std::string message) {
    errors_.push_back({file_, path, std::move(message)});
}

namespace {
const char* KindOf(const nlohmann::json& v) { return v.type_name(); }
}  // namespace

bool AssetReader::ReadScalar(const nlohmann::json& v, const std::string& path, bool& out) {
    if (!v.is_boolean()) {
        ErrorAt(path, std::string("expected true or false, got ") + KindOf(v));
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool AssetReader::ReadScalar(const nlohmann::json& v, const std::string& path, std::string& out) {
    if (!v.is_string()) {
        ErrorAt(path, std::string("expected a string, got ") + KindOf(v));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool AssetReader::ReadInteger(const nlohmann::json& v, const std::string& path, long long& out) {
    if (!v.is_number_integer()) {
        ErrorAt(path, std::string("expected a whole number, got ") + KindOf(v));
        return false;
    }
    out = v.get<long long>();
    return true;
}

bool AssetReader::ReadNumber(const nlohmann::json& v, const std::string& path, double& out) {
    if (!v.is_number()) {
        ErrorAt(path, std::string("expected a number, got ") + KindOf(v));
        return false;
    }
    out = v.get<double>();
    return true;
}

bool AssetReader::ReadScalar(const nlohmann::json& v, const std::string& path, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        ErrorAt(path, "expected [x, y]");
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

bool AssetReader::ReadScalar(const nlohmann::json& v, const std::string& path, Vector3& out) {
    const bool ok = v.is_array() && (v.size() == 2 || v.size() == 3) &&
                    std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); });
    if (!ok) {
        ErrorAt(path, "expected [x, y] or [x, y, z]");
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    return true;
}

bool AssetReader::ReadScalar(const nlohmann::json& v, const std::string& path, Color& out) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        unsigned value = 0;
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (hex && std::sscanf(s.c_str() + 1, "%x", &value) == 1) {
            out = s.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
            return true;
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
               std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); })) {
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }
    ErrorAt(path, "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1");
    return false;
}

void* AssetReader::ReadPointer(const nlohmann::json& v, const std::string& path, std::type_index type, bool isAsset,
                               const std::function<bool(void*)>& typeCheck, bool& ok) {
    ok = true;
    if (v.is_null()) return nullptr;
    if (!v.is_string()) {
        ErrorAt(path, std::string("expected a name or null, got ") + KindOf(v));
        ok = false;
        return nullptr;
    }
    const std::string name = v.get<std::string>();
    void* found = nullptr;
    if (isAsset) {
        DataAsset* asset = assets_.Find(name);
        if (asset && !typeCheck(asset)) {
            ErrorAt(path, "'" + name + "' is a data asset of another type");
            ok = false;
            return nullptr;
        }
        found = asset;
    } else if (!assets_.HasResolver(type)) {
        ErrorAt(path, "nothing can resolve this kind of reference ('" + name + "')");
        ok = false;
        return nullptr;
    } else {
        found = assets_.Resolve(type, name);
    }
    if (!found) {
        ErrorAt(path, "no such " + std::string(isAsset ? "data asset" : "resource") + ": '" + name + "'");
        ok = false;
    }
    return found;
}

}  // namespace engine
