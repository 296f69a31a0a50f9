/*
 * Finds a level through its game's catalogue and gathers a few facts from the level's own file.
 * Count and Read both go through Catalogue, which loads and checks the list; Read then loads the
 * file that the chosen entry names. A failure in either step is handed up to the caller with its
 * message.
 */
#include "tools/LevelInfo.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace {

// The pull centre stands this high above the slingshot's foot (its template's "Centro").
constexpr float kCentreHeight = 2.0f;

engine::Result<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    const auto text = engine::Files::ReadAll(file);
    if (!text) return engine::Result<nlohmann::json>::Failure(file.string() + ": cannot be read");
    // With exceptions turned off, bad text yields a discarded value, tested below.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return engine::Result<nlohmann::json>::Failure(file.string() + ": not valid JSON");
    return json;
}

engine::Result<nlohmann::json> Catalogue(const std::filesystem::path& assetsDir, int variant) {
    const auto file = assetsDir / "data" / LevelInfo::Folder(variant) / "LevelManagerSO.json";
    auto json = ReadJson(file);
    if (!json) return json;
    // Callers index nivelesSo without checking it again, so its presence and type are settled
    // here.
    if (!json->contains("nivelesSo") || !(*json)["nivelesSo"].is_array())
        return engine::Result<nlohmann::json>::Failure(file.string() + ": nivelesSo: missing or not a list");
    return json;
}

}  // namespace

engine::Result<int> LevelInfo::Count(const std::filesystem::path& assetsDir, int variant) {
    auto catalogue = Catalogue(assetsDir, variant);
    if (!catalogue) return engine::Result<int>::Failure(catalogue.error());
    return static_cast<int>((*catalogue)["nivelesSo"].size());
}

engine::Result<LevelInfo> LevelInfo::Read(const std::filesystem::path& assetsDir, int variant, int level) {
    using R = engine::Result<LevelInfo>;
    auto catalogue = Catalogue(assetsDir, variant);
    if (!catalogue) return R::Failure(catalogue.error());
    const nlohmann::json& list = (*catalogue)["nivelesSo"];
    // The range tests must come first: indexing a const JSON array out of bounds is undefined.
    if (level < 0 || level >= static_cast<int>(list.size()) || !list[level].is_string())
        return R::Failure("game " + std::to_string(variant) + " has no level " + std::to_string(level) +
                          " (its catalogue lists " + std::to_string(list.size()) + ")");
    LevelInfo info;
    info.variant = variant;
    info.level = level;
    info.file = list[level].get<std::string>();
    // An entry is a path below data without its extension, so "juego1/levels/level_004" opens
    // data/juego1/levels/level_004.json.
    const auto path = assetsDir / "data" / (info.file + ".json");
    auto json = ReadJson(path);
    if (!json) return R::Failure(json.error());
    // A missing field becomes null, which fails the array test and gives the same message as a
    // malformed one.
    const nlohmann::json& honda = json->value("posicionHonda", nlohmann::json());
    if (!honda.is_array() || honda.size() < 2 || !honda[0].is_number() || !honda[1].is_number())
        return R::Failure(path.string() + ": posicionHonda: missing or not a vector");
    // A foot at y -3.4 puts the centre at -1.4.
    info.centre = {honda[0].get<float>(), honda[1].get<float>() + kCentreHeight};
    // Types listed as 2, 0, 5 are stored as 5, 0, 2; a missing list leaves the roster empty.
    const nlohmann::json characters = json->value("posicionesPersonajes", nlohmann::json::array());
    // The roster serves the last character listed first.
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) info.characters.push_back(it->value("tipoPersonaje", 0));
    info.enemies = static_cast<int>(json->value("posicionesEnemigos", nlohmann::json::array()).size());
    return info;
}
