/*
 * Turns a folder of parsed JSON files into typed assets kept by name, and looks up those assets
 * and other named resources. LoadFolder makes two passes over the same parsed trees: the first
 * picks a factory by each file's "type" and registers an unfilled asset, the second lets each
 * asset fill itself through an AssetReader, which calls back into Find and Resolve. Factories and
 * resolvers must therefore be registered before a folder is loaded. Faults gather in one list and
 * do not stop the other files.
 */
#include "platform/assets/AssetDatabase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetReader.h"
#include "platform/assets/JsonFolder.h"

namespace engine {

// Null means either that the type has no resolver or that its resolver found nothing; HasResolver
// tells the two apart.
void* AssetDatabase::Resolve(std::type_index type, std::string_view name) const {
    auto it = resolvers_.find(type);
    return it == resolvers_.end() ? nullptr : it->second(name);
}

void AssetDatabase::Add(std::string name, std::string file, std::unique_ptr<DataAsset> asset) {
    asset->name_ = name;
    asset->file_ = std::move(file);
    asset->engine_ = engine_;
    // Assigning over a name already present destroys the old asset, so no pointer to it may be
    // used after this.
    assets_[std::move(name)] = std::move(asset);
}

DataAsset* AssetDatabase::Find(std::string_view name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.get();
}

std::vector<AssetError> AssetDatabase::LoadFolder(const std::filesystem::path& folder) {
    JsonFolder read = JsonFolder::Read(folder);
    return LoadFolder(folder, read);
}

std::vector<AssetError> AssetDatabase::LoadFolder(const std::filesystem::path& folder, JsonFolder& read) {
    std::vector<AssetError> errors;
    if (!read.readable) {
        errors.push_back({folder.string(), "", "not a readable folder"});
        return errors;
    }

    // First pass: create every asset, so that the second can resolve references in any order.
    struct Pending {
        DataAsset* asset;
        std::string file;
        nlohmann::json* json;
    };
    std::vector<Pending> pending;
    for (JsonFolder::File& parsed : read.files) {
        const std::filesystem::path& path = parsed.path;
        // With folder "assets/data", assets/data/juego1/a.json is reported as "data/juego1/a.json"
        // and named "juego1/a".
        const std::string file = path.lexically_relative(folder.parent_path()).generic_string();
        std::string name = path.lexically_relative(folder).replace_extension().generic_string();
        if (!parsed.fault.empty()) {
            errors.push_back({file, "", parsed.fault});
            continue;
        }
        nlohmann::json& json = parsed.json;
        auto type = json.find("type");
        if (type == json.end() || !type->is_string()) {
            errors.push_back({file, "type", "missing: every asset file names its type"});
            continue;
        }
        auto factory = factories_.find(type->get<std::string>());
        if (factory == factories_.end()) {
            errors.push_back({file, "type", "unknown asset type '" + type->get<std::string>() + "'"});
            continue;
        }
        auto asset = factory->second();
        DataAsset* raw = asset.get();
        Add(name, file, std::move(asset));
        pending.push_back({raw, file, &json});
    }
    for (Pending& p : pending) {
        AssetReader reader(*p.json, p.file, "", *this, errors);
        p.asset->Load(reader);
        // "type" was read above without the reader, so it has to be exempted here.
        reader.RefuseUnknownKeys("type");
    }
    return errors;
}

std::vector<AssetError> AssetDatabase::Validate() const {
    std::vector<AssetError> errors;
    for (const auto& [name, asset] : assets_) {
        std::vector<std::string> problems;
        asset->Validate(problems);
        for (auto& p : problems) errors.push_back({asset->File(), "", std::move(p)});
    }
    return errors;
}

}  // namespace engine
