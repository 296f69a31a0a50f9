/*
 * Checks JSON values against the C++ types a loader asks for, and converts them. The templates in
 * the header fetch a value through Member, then hand it to the ReadScalar, ReadInteger, ReadNumber
 * or ReadPointer here that fits the target. Each of these either sets its result and reports
 * success, or appends a fault with the field's path to the error list that nested readers share.
 * Member also notes the keys asked for, which RefuseUnknownKeys compares with the object's own
 * once loading is over.
 */
#include "platform/assets/AssetReader.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {

AssetReader::AssetReader(const nlohmann::json& object, std::string file, std::string path, const AssetDatabase& assets,
                         std::vector<AssetError>& errors)
    : object_(object), file_(std::move(file)), path_(std::move(path)), assets_(assets), errors_(errors) {}

// Notes the key even when it is absent, so that an optional field left out can still be suggested
// for a misspelt one. A key whose value is JSON null counts as present: the result is then a
// pointer to that null value, not a null pointer.
const nlohmann::json* AssetReader::Member(std::string_view key) const {
    if (std::find(asked_.begin(), asked_.end(), key) == asked_.end()) asked_.emplace_back(key);
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

bool AssetReader::IsArray(const nlohmann::json& v) { return v.is_array(); }
bool AssetReader::IsObject(const nlohmann::json& v) { return v.is_object(); }
size_t AssetReader::SizeOf(const nlohmann::json& v) { return v.size(); }
// The const index operator does not check bounds, so the index must be below SizeOf(v).
const nlohmann::json& AssetReader::At(const nlohmann::json& v, size_t index) { return v[index]; }

// At the root the key stands alone; inside "levels[3]" the key "tipo" gives "levels[3].tipo".
std::string AssetReader::PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void AssetReader::Error(std::string_view key, std::string message) { ErrorAt(PathOf(key), std::move(message)); }

// Reading a nested record compares the length of this list before and after, so a fault added here
// also makes the enclosing record's read return false.
void AssetReader::ErrorAt(const std::string& path, std::string message) {
    errors_.push_back({file_, path, std::move(message)});
}

namespace {

const char* KindOf(const nlohmann::json& v) { return v.type_name(); }

// Edits (insert, delete, replace, swap of neighbours) from one key to the other.
size_t Distancia(std::string_view a, std::string_view b) {
    // d[i][j] is the cost of turning the first i characters of one key into the first j of the
    // other; the first row and column are pure inserts or deletes.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            // Two neighbours swapped count as one edit instead of two replacements: "tiop" against
            // "tipo" takes d[2][2] + 1 = 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

void AssetReader::RefuseUnknownKeys(std::string_view also) {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& key = it.key();
        if (key == also || std::find(asked_.begin(), asked_.end(), key) != asked_.end()) continue;
        // Two slips at most, and never more than a third of the word: "nivelMapaa" is "nivelMapa",
        // "x" is not "y".
        std::string_view cerca;
        // One above the largest distance allowed, because the test below is strict. A key of 2
        // letters gives 1 and gets no suggestion, one of 4 gives 2 and allows a single edit, and 6
        // or more give 3 and allow two. On a tie the key asked for first stays.
        size_t mejor = std::min<size_t>(2, key.size() / 3) + 1;
        for (const std::string& conocida : asked_) {
            const size_t d = Distancia(key, conocida);
            if (d > 0 && d < mejor) mejor = d, cerca = conocida;
        }
        ErrorAt(PathOf(key), cerca.empty() ? std::string("unknown key: nothing reads it")
                                           : "unknown key: nothing reads it (did you mean '" + std::string(cerca) + "'?)");
    }
}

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
    // A number written with a fraction part, such as 3.0, is stored as floating point and refused
    // here.
    if (!v.is_number_integer()) {
        ErrorAt(path, std::string("expected a whole number, got ") + KindOf(v));
        return false;
    }
    out = v.get<long long>();
    return true;
}

bool AssetReader::ReadNumber(const nlohmann::json& v, const std::string& path, double& out) {
    // Whole numbers pass too, so a float field may be written as 5.
    if (!v.is_number()) {
        ErrorAt(path, std::string("expected a number, got ") + KindOf(v));
        return false;
    }
    out = v.get<double>();
    return true;
}

namespace {

// "an array of 2 numbers", "a string": what a vector field held instead.
std::string Hallado(const nlohmann::json& v) {
    const std::string kind = KindOf(v);
    // Of the kinds that reach this line, "object" is the one that needs "an".
    if (!v.is_array()) return (kind == "object" ? "an " : "a ") + kind;
    if (!std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); }))
        return "an array that is not all numbers";
    return "an array of " + std::to_string(v.size()) + (v.size() == 1 ? " number" : " numbers");
}

bool Numeros(const nlohmann::json& v, size_t n) {
    return v.is_array() && v.size() == n &&
           std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); });
}

}  // namespace

bool AssetReader::ReadScalar(const nlohmann::json& v, const std::string& path, Vector2& out) {
    // The length has to be checked before the elements are indexed below.
    if (!Numeros(v, 2)) {
        ErrorAt(path, "expected [x, y], got " + Hallado(v));
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

// A 3D vector states its three numbers: one of another length is a slip (a number lost, one too
// many), and filling in a zero would place the object where nobody meant it.
bool AssetReader::ReadScalar(const nlohmann::json& v, const std::string& path, Vector3& out) {
    if (!Numeros(v, 3)) {
        ErrorAt(path, "expected [x, y, z], got " + Hallado(v));
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

bool AssetReader::ReadScalar(const nlohmann::json& v, const std::string& path, Color& out) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        unsigned value = 0;
        // The digits are checked first because sscanf alone would also take a sign, leading spaces
        // or an "0x" prefix, and would stop quietly at the first bad character.
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (hex && std::sscanf(s.c_str() + 1, "%x", &value) == 1) {
            // With eight digits the low byte is the alpha: "#FF800080" splits into 0xFF8000 and
            // 0x80, which is 128 / 255, about 0.5. A string that fails the check falls through to
            // the error at the end.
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

// A null result has two meanings, told apart by `ok`: true for an authored JSON null, false after
// a fault. In both cases the calling template stores null in the target.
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
        // The void pointer must hold exactly a DataAsset*, since the template casts it back to
        // that type before its dynamic_cast to the wanted class. An asset that was not found
        // passes through as null and is reported below.
        found = asset;
    } else if (!assets_.HasResolver(type)) {
        // Reported separately from an unknown name, because Resolve returns null for both.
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
