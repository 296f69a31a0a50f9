#include "platform/assets/AssetDatabase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetReader.h"
#include "platform/storage/Files.h"

namespace engine {

namespace {

// "line 3, column 14" of a byte offset (from 1, as the parser counts) into `text`.
std::string LineAndColumn(const std::string& text, size_t byte) {
    const size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') ++line, column = 1;
        else ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Parses one asset file into `json`: empty when it is a JSON object, else what is wrong and where.
std::string Parse(const std::string& text, nlohmann::json& json) {
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // what() is "[json.exception.parse_error.101] parse error at line 3, column 14: syntax
        // error while parsing ...": keep the part after the place, which is said our way.
        std::string why = e.what();
        if (const size_t colon = why.find(": "); colon != std::string::npos) why = why.substr(colon + 2);
        return "JSON syntax error at " + LineAndColumn(text, e.byte) + ": " + why;
    }
    if (!json.is_object()) return std::string("expected a JSON object ({...}), the file holds ") + json.type_name();
    return {};
}

}  // namespace

void* AssetDatabase::Resolve(std::type_index type, std::string_view name) const {
    auto it = resolvers_.find(type);
    return it == resolvers_.end() ? nullptr : it->second(name);
}

void AssetDatabase::Add(std::string name, std::string file, std::unique_ptr<DataAsset> asset) {
    asset->name_ = name;
    asset->file_ = std::move(file);
    asset->engine_ = engine_;
    assets_[std::move(name)] = std::move(asset);
}

DataAsset* AssetDatabase::Find(std::string_view name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.get();
}

std::vector<AssetError> AssetDatabase::LoadFolder(const std::filesystem::path& folder) {
    std::vector<AssetError> errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        errors.push_back({folder.string(), "", "not a readable folder"});
        return errors;
    }
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());

    // First pass: create every asset, so that the second can resolve references in any order.
    struct Pending {
        DataAsset* asset;
        std::string file;
        nlohmann::json json;
    };
    std::vector<Pending> pending;
    for (const auto& path : files) {
        const std::string file = path.lexically_relative(folder.parent_path()).generic_string();
        std::string name = path.lexically_relative(folder).replace_extension().generic_string();
        auto text = Files::ReadAll(path);
        if (!text) {
            errors.push_back({file, "", text.error()});
            continue;
        }
        nlohmann::json json;
        if (std::string fault = Parse(*text, json); !fault.empty()) {
            errors.push_back({file, "", std::move(fault)});
            continue;
        }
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
        pending.push_back({raw, file, std::move(json)});
    }
    for (Pending& p : pending) {
        AssetReader reader(p.json, p.file, "", *this, errors);
        p.asset->Load(reader);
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
