/*
 * Turns a level's JSON into a sorted list of cells plus three counts, and scores two such results
 * by what they share over what either holds. The constructor does all the reading and sorting, so
 * Parecido works on the stored members alone and relies on that order.
 */
#include "tools/LevelHuella.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kCelda = 0.5f;
constexpr int kGuardia = 9;  // the "material" of a guard's cell, apart from the block kinds' 0..3

// Rounds to the nearest multiple of the cell: 1.2 gives 2.4 and so cell 2, 1.3 gives 2.6 and so
// cell 3.
int Cuadro(float v) { return static_cast<int>(std::lround(v / kCelda)); }

// Block kinds are material × 10 + shape, then the static stone pieces from 30.
int MaterialDe(int tipo) { return std::min(tipo / 10, 3); }

int Tamano(const nlohmann::ordered_json& nivel, const char* lista) {
    return static_cast<int>(nivel.value(lista, nlohmann::ordered_json::array()).size());
}

}  // namespace

LevelHuella::LevelHuella(const nlohmann::ordered_json& nivel) {
    const auto bloques = nivel.value("posicionesBloques", nlohmann::ordered_json::array());
    const auto enemigos = nivel.value("posicionesEnemigos", nlohmann::ordered_json::array());
    // Only x is measured from the leftmost centre; y stays absolute. With both lists empty this
    // value stays at the maximum, but then no loop uses it.
    float desde = std::numeric_limits<float>::max();
    for (const auto& b : bloques) desde = std::min(desde, b["posicionesBloques"][0].get<float>());
    for (const auto& e : enemigos) desde = std::min(desde, e["posicionesEnemigos"][0].get<float>());
    for (const auto& b : bloques)
        celdas_.emplace_back(MaterialDe(b.value("tipoDeBloque", 0)), Cuadro(b["posicionesBloques"][0].get<float>() - desde),
                             Cuadro(b["posicionesBloques"][1].get<float>()));
    for (const auto& e : enemigos)
        celdas_.emplace_back(kGuardia, Cuadro(e["posicionesEnemigos"][0].get<float>() - desde),
                             Cuadro(e["posicionesEnemigos"][1].get<float>()));
    // std::set_intersection in Parecido needs both ranges sorted.
    std::sort(celdas_.begin(), celdas_.end());
    tanques_ = Tamano(nivel, "posicionesTanques");
    globos_ = Tamano(nivel, "posicionesGlobos");
    estanques_ = Tamano(nivel, "posicionesAgua");
}

float LevelHuella::Parecido(const LevelHuella& otra) const {
    // A cell repeated in both levels matches as often as it occurs in the one with fewer.
    std::vector<Celda> comunes;
    std::set_intersection(celdas_.begin(), celdas_.end(), otra.celdas_.begin(), otra.celdas_.end(),
                          std::back_inserter(comunes));
    const int extrasComunes = std::min(tanques_, otra.tanques_) + std::min(globos_, otra.globos_) +
                              std::min(estanques_, otra.estanques_);
    const int extras = std::max(tanques_, otra.tanques_) + std::max(globos_, otra.globos_) +
                       std::max(estanques_, otra.estanques_);
    const int iguales = static_cast<int>(comunes.size()) + extrasComunes;
    // Every thing of either level, those in common counted once.
    const int todos = static_cast<int>(celdas_.size() + otra.celdas_.size() - comunes.size()) + extras;
    // Two empty levels count as equal, which also avoids dividing by zero. With 10 and 8 cells, 6
    // shared, and 1 tank against 2, it is 7 / 14 = 0.5.
    return todos == 0 ? 1.0f : static_cast<float>(iguales) / static_cast<float>(todos);
}
