#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

// Reads the fields of one JSON object into C++ values, naming the file and the field in every
// problem it finds. A problem leaves the target at its default and reading goes on.
//
// The keys a record knows are the ones its Load asks for (Field, Optional, Has): after loading,
// RefuseUnknownKeys names every other key of the object, so a misspelt field is a fault rather
// than a default in silence, and the list of known keys is the loader itself, never a copy that
// drifts. Nested records are checked as they are read.
//
// Supported targets: bool, integers, floats, enums (as integers), std::string, Vector2/3
// ([x, y(, z)]), Color ([r, g, b(, a)] in 0..1 or "#RRGGBB(AA)"), std::vector and std::array of
// these, records with a `void Load(AssetReader&)` member (nested objects), pointers to data
// assets (by name; null for JSON null) and pointers to any type with a registered resolver.
class AssetReader {
public:
    // `object`, `assets` and `errors` are held by reference and must outlive the reader.
    AssetReader(const nlohmann::json& object, std::string file, std::string path, const AssetDatabase& assets,
                std::vector<AssetError>& errors);

    // A field that must be there.
    template <class T>
    bool Field(std::string_view key, T& out) {
        const nlohmann::json* value = Member(key);
        if (!value) {
            Error(key, "missing");
            return false;
        }
        return Read(*value, PathOf(key), out);
    }
    // A field that may be left out (the target keeps its default).
    template <class T>
    bool Optional(std::string_view key, T& out) {
        // False means either absent or wrong, but only a wrong value adds an error. A JSON null
        // counts as present, so it is an error for targets other than pointers.
        const nlohmann::json* value = Member(key);
        return value ? Read(*value, PathOf(key), out) : false;
    }

    bool Has(std::string_view key) const { return Member(key) != nullptr; }
    // One fault for each key of the object that no call above asked for (besides `also`), with
    // the nearest known key when one is a slip of the keyboard away. Call once, after Load.
    void RefuseUnknownKeys(std::string_view also = {});
    const nlohmann::json& Json() const { return object_; }
    const std::string& FileName() const { return file_; }
    void Error(std::string_view key, std::string message);
    void ErrorAt(const std::string& path, std::string message);

private:
    const nlohmann::json* Member(std::string_view key) const;
    std::string PathOf(std::string_view key) const;
    std::string PathOf(const std::string& base, size_t index) const { return base + "[" + std::to_string(index) + "]"; }

    bool ReadScalar(const nlohmann::json& v, const std::string& path, bool& out);
    bool ReadScalar(const nlohmann::json& v, const std::string& path, std::string& out);
    bool ReadScalar(const nlohmann::json& v, const std::string& path, Vector2& out);
    bool ReadScalar(const nlohmann::json& v, const std::string& path, Vector3& out);
    bool ReadScalar(const nlohmann::json& v, const std::string& path, Color& out);
    bool ReadInteger(const nlohmann::json& v, const std::string& path, long long& out);
    bool ReadNumber(const nlohmann::json& v, const std::string& path, double& out);
    void* ReadPointer(const nlohmann::json& v, const std::string& path, std::type_index type, bool isAsset,
                      const std::function<bool(void*)>& typeCheck, bool& ok);

    template <class T>
    bool Read(const nlohmann::json& v, const std::string& path, T& out);
    // What the templates ask of a value, out of line so that this header needs only the
    // JSON library's declarations.
    static bool IsArray(const nlohmann::json& v);
    static bool IsObject(const nlohmann::json& v);
    static size_t SizeOf(const nlohmann::json& v);
    static const nlohmann::json& At(const nlohmann::json& v, size_t index);

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
    const AssetDatabase& assets_;
    std::vector<AssetError>& errors_;
    mutable std::vector<std::string> asked_;  // every key Load asked for, present or not
};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
bool AssetReader::Read(const nlohmann::json& v, const std::string& path, T& out) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
        return ReadScalar(v, path, out);
    } else if constexpr (std::is_enum_v<T>) {
        long long n = 0;
        if (!ReadInteger(v, path, n)) return false;
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        long long n = 0;
        if (!ReadInteger(v, path, n)) return false;
        if (n < static_cast<long long>(std::numeric_limits<T>::min()) ||
            n > static_cast<long long>(std::numeric_limits<T>::max())) {
            ErrorAt(path, "number out of range");
            return false;
        }
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        if (!ReadNumber(v, path, d)) return false;
        out = static_cast<T>(d);
        return true;
    } else if constexpr (IsStdVector<T>::value) {
        if (!IsArray(v)) {
            ErrorAt(path, "expected an array");
            return false;
        }
        out.clear();
        out.resize(SizeOf(v));
        bool ok = true;
        for (size_t i = 0; i < out.size(); ++i) ok = Read(At(v, i), PathOf(path, i), out[i]) && ok;
        return ok;
    } else if constexpr (IsStdArray<T>::value) {
        if (!IsArray(v) || SizeOf(v) != out.size()) {
            ErrorAt(path, "expected an array of " + std::to_string(out.size()));
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < out.size(); ++i) ok = Read(At(v, i), PathOf(path, i), out[i]) && ok;
        return ok;
    } else if constexpr (std::is_pointer_v<T>) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
        constexpr bool isAsset = std::is_base_of_v<DataAsset, Pointee>;
        bool ok = true;
        void* raw = ReadPointer(
            v, path, std::type_index(typeid(Pointee)), isAsset,
            [](void* p) {
                if constexpr (isAsset) return dynamic_cast<Pointee*>(static_cast<DataAsset*>(p)) != nullptr;
                else return true;
            },
            ok);
        if constexpr (isAsset) out = raw ? dynamic_cast<Pointee*>(static_cast<DataAsset*>(raw)) : nullptr;
        else out = static_cast<Pointee*>(raw);
        return ok;
    } else if constexpr (requires(T& t, AssetReader& r) { t.Load(r); }) {
        if (!IsObject(v)) {
            ErrorAt(path, "expected an object");
            return false;
        }
        const size_t before = errors_.size();
        AssetReader nested(v, file_, path, assets_, errors_);
        out.Load(nested);
        nested.RefuseUnknownKeys();
        return errors_.size() == before;
    } else {
        static_assert(sizeof(T) == 0, "AssetReader cannot read this type");
    }
}

}  // namespace engine
