#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/AssetError.h"
#include "platform/assets/DataAsset.h"

namespace engine {

struct JsonFolder;

// Every data asset of the run, by name. The content layer registers the asset types (the
// "type" key of each file names one) and the facilities register resolvers for the other
// things assets refer to by name (sprites, sounds, templates).
class AssetDatabase {
public:
    // `engine` is the engine that owns the database, given to every asset it creates; null for
    // a database on its own (tests of loading).
    explicit AssetDatabase(Engine* engine = nullptr) : engine_(engine) {}

    template <class T>
    void RegisterType(std::string typeName) {
        factories_[std::move(typeName)] = [] { return std::unique_ptr<DataAsset>(new T()); };
    }
    // How a field holding a T* is resolved from a name (sprites, clips, templates).
    template <class T>
    void RegisterResolver(std::function<T*(std::string_view)> resolve) {
        resolvers_[std::type_index(typeid(T))] = [resolve = std::move(resolve)](std::string_view n) -> void* {
            return const_cast<void*>(static_cast<const void*>(resolve(n)));
        };
    }
    void* Resolve(std::type_index type, std::string_view name) const;
    bool HasResolver(std::type_index type) const { return resolvers_.count(type) != 0; }

    // Loads every *.json below `folder`: first creates all assets, then fills them, so that
    // references between assets resolve in any order. Problems are returned (and loading goes
    // on with defaults for what was wrong); an unreadable folder is one problem.
    std::vector<AssetError> LoadFolder(const std::filesystem::path& folder);
    // The same, from the folder's files already read (JsonFolder::Read or Start of that folder).
    // The parsed files stay the caller's, unchanged: freeing their trees takes a while, and a
    // window's start does it off the frame thread.
    std::vector<AssetError> LoadFolder(const std::filesystem::path& folder, JsonFolder& read);

    // Adds an asset made in code (tests, built-in defaults). Replaces one of the same name.
    template <class T>
    T& Create(std::string name) {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        Add(std::move(name), "<code>", std::move(owned));
        return ref;
    }

    DataAsset* Find(std::string_view name) const;
    template <class T>
    T* Get(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& [name, asset] : assets_) fn(*asset);
    }
    // Runs Validate over every asset.
    std::vector<AssetError> Validate() const;

private:
    void Add(std::string name, std::string file, std::unique_ptr<DataAsset> asset);

    std::map<std::string, std::function<std::unique_ptr<DataAsset>()>, std::less<>> factories_;
    std::map<std::type_index, std::function<void*(std::string_view)>> resolvers_;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets_;
    Engine* engine_ = nullptr;
};

}  // namespace engine
