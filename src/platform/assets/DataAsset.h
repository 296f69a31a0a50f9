#pragma once

#include <string>
#include <vector>

namespace engine {

class AssetReader;
class Engine;

// A data asset: authored values (and often logic) that outlive scenes. Created and filled from
// a JSON file of assets/data/ by the AssetDatabase; its name is the file's path below
// assets/data/ without ".json" ("ConfiguracionSo", "juego1/levels/level_000").
//
// Data assets outlive scenes: any pointer one holds into a scene must be dropped when that
// scene ends.
class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    // The engine whose asset database holds this asset, given when the database creates it:
    // how a data asset, which has no object, reaches objects, time and services. Null for an
    // asset made by hand outside any engine's database (some tests); the calls that must work
    // there check. An operation handed an object or a transform uses that object's engine.
    Engine* GetEngine() const { return engine_; }

    // Reads the fields (second pass of loading: every asset exists, so references resolve).
    virtual void Load(AssetReader& reader) {}
    // Lists what is wrong with the asset as authored, one line each ("field: what"); the
    // content check runs this over every shipped file.
    virtual void Validate(std::vector<std::string>& problems) const {}

private:
    friend class AssetDatabase;
    std::string name_;
    std::string file_;
    Engine* engine_ = nullptr;
};

}  // namespace engine
