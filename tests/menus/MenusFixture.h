#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Scenario.h"

// Reading the menus back from a run: the objects of a snapshot by name, and where on the screen
// an interface element is.
namespace menus_test {

// The object of the `index`th snapshot whose path ends with `tail` (a name or a tail of a path).
inline std::optional<nlohmann::json> Objeto(const ScenarioRun& run, const std::string& tail, std::size_t index = 0) {
    const auto snapshots = run.Named("snapshot");
    if (index >= snapshots.size()) return std::nullopt;
    for (const auto& o : snapshots[index]["objects"]) {
        const std::string path = o["path"];
        if (path == tail || path.ends_with("/" + tail)) return o;
    }
    return std::nullopt;
}

inline bool Activo(const ScenarioRun& run, const std::string& tail, std::size_t index = 0) {
    auto o = Objeto(run, tail, index);
    return o && (*o)["active"].get<bool>();
}

// A point of an element's rectangle in screen pixels (y down), at fractions `fx`, `fy` of its
// width and height from its bottom left, for a screen `alto` pixels high (canvas 1080 high).
inline std::pair<float, float> Pixel(const nlohmann::json& objeto, float fx, float fy, float alto) {
    const auto& r = objeto["rect"];
    const float escala = alto / 1080.0f;
    const float x = r[0].get<float>() + (r[2].get<float>() - r[0].get<float>()) * fx;
    const float y = r[1].get<float>() + (r[3].get<float>() - r[1].get<float>()) * fy;
    return {x * escala, (1080.0f - y) * escala};
}

// A data folder whose preferences are `prefs` (a JSON object).
inline void Preferencias(const TempFolder& dir, const nlohmann::json& prefs) {
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json") << prefs.dump(2) << "\n";
}

inline nlohmann::json LeerPreferencias(const TempFolder& dir) {
    std::ifstream in(dir / "data" / "prefs.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// The values of the `option` events of one key, in order.
inline std::vector<nlohmann::json> Opciones(const ScenarioRun& run, const std::string& key) {
    std::vector<nlohmann::json> out;
    for (const auto& e : run.Named("option"))
        if (e["key"] == key) out.push_back(e["value"]);
    return out;
}

}  // namespace menus_test
