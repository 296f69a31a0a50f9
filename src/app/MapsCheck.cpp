/*
 * Goes through the maps of one game by index and appends what it finds missing or out of order to
 * one shared list, carrying on after each fault. The catalogue's scenery list sets the number of
 * maps. Escenario checks the scenery of each, then, if the game has a map list asset, Enemigo
 * checks the enemy of each and Requisitos goes over the cards in one pass. The assets are only
 * read.
 */
#include "app/MapsCheck.h"

#include <string>

#include "level/FondosSpritesSO.h"
#include "level/LevelManagerSO.h"
#include "level/TiposDeEnemigosSo.h"
#include "menus/BotonesMenuMapas.h"
#include "menus/MenuUIMapasSO.h"
#include "platform/assets/AssetDatabase.h"

namespace {

// A map's stars: three for each of its levels, whatever the level count (the map screen's bar).
constexpr int kEstrellasPorMapa = 126;

// Names a list entry as the error's field: "splineShapes" and 3 give "splineShapes[3]".
std::string Indice(const char* campo, std::size_t i) { return std::string(campo) + "[" + std::to_string(i) + "]"; }

// `m` must be below the size of fondosSpritesSO, which is indexed without a check; the loop in
// CheckMaps keeps to that.
void Escenario(const LevelManagerSO& catalogo, std::size_t m, std::vector<engine::AssetError>& faltas) {
    // A list shorter than the maps is the catalogue's own fault; an empty entry is not.
    if (m < catalogo.splineShapes.size() && !catalogo.splineShapes[m])
        faltas.push_back(
            {catalogo.File(), Indice("splineShapes", m), "map " + std::to_string(m) + " has no terrain profile"});
    const FondosSpritesSO* f = catalogo.fondosSpritesSO[m];
    if (!f) return;  // the catalogue reports the empty entry itself
    if (!f->fondos) faltas.push_back({f->File(), "fondos", "the map has no backdrop"});
    if (!f->grass) faltas.push_back({f->File(), "grass", "the map has no grass row"});
    // The picture is required just for the leaf kind of particle; a map with another kind passes
    // without it.
    if (f->tipoDeParticulas == TipoDeParticulas::ParticulaHoja && !f->_spriteParticula)
        faltas.push_back({f->File(), "_spriteParticula", "the map's leaves have no picture"});
}

void Enemigo(const MenuUIMapasSO& mapas, std::size_t m, std::vector<engine::AssetError>& faltas) {
    const std::string campo = Indice("_tiposDeEnemigosSo", m);
    // A list that is too short and an empty entry both end as null, so they are reported alike.
    const TiposDeEnemigosSo* e = m < mapas._tiposDeEnemigosSo.size() ? mapas._tiposDeEnemigosSo[m] : nullptr;
    if (!e) {
        faltas.push_back({mapas.File(), campo, "map " + std::to_string(m) + " has no enemy kind"});
        return;
    }
    // The order must match spriteEnemigos: 0 body, 1 eyes, 2 blink eyes. A list holding just the
    // body gives two faults, for entries 1 and 2.
    static const char* const kPoses[] = {"body", "eyes", "blink eyes"};
    for (std::size_t i = 0; i < 3; ++i)
        if (i >= e->spriteEnemigos.size() || !e->spriteEnemigos[i])
            faltas.push_back(
                {e->File(), Indice("spriteEnemigos", i), std::string("the map's enemy has no ") + kPoses[i]});
    if (!e->spriteRamo) faltas.push_back({e->File(), "spriteRamo", "the map's enemy has no branch"});
}

void Requisitos(const MenuUIMapasSO& mapas, std::vector<engine::AssetError>& faltas) {
    const auto& botones = mapas._botonesMenuMapas;
    // Runs over the cards rather than the catalogue's maps, so a wrong number of cards cannot lead
    // it past the end.
    for (std::size_t m = 0; m < botones.size(); ++m) {
        const int r = botones[m].requisitoStarts;
        const std::string campo = Indice("_botonesMenuMapas", m) + ".requisitoStarts";
        if (m == 0 && r != 0) faltas.push_back({mapas.File(), campo, "the first map must be open from the start (0)"});
        // Equal counts as a fault too: 40 after 40 does not rise.
        if (m > 0 && r <= botones[m - 1].requisitoStarts)
            faltas.push_back({mapas.File(), campo,
                              std::to_string(r) + " does not rise above the map before it (" +
                                  std::to_string(botones[m - 1].requisitoStarts) + ")"});
        // For map 2 the maps before it give 126 * 2 = 252 stars, so 252 passes and 253 is
        // reported.
        const int alcanzables = kEstrellasPorMapa * static_cast<int>(m);
        if (m > 0 && r > alcanzables)
            faltas.push_back({mapas.File(), campo,
                              std::to_string(r) + " is more than the " + std::to_string(alcanzables) +
                                  " stars the maps before it give: it would never open"});
        if (!botones[m].spriteGrassUI)
            faltas.push_back({mapas.File(), Indice("_botonesMenuMapas", m) + ".spriteGrassUI", "no grass strip"});
    }
}

}  // namespace

void CheckMaps(const engine::AssetDatabase& database, const std::string& carpeta, const LevelManagerSO& catalogo,
               std::vector<engine::AssetError>& faltas) {
    const std::size_t n = catalogo.fondosSpritesSO.size();
    for (std::size_t m = 0; m < n; ++m) Escenario(catalogo, m, faltas);
    // A game without a map screen (its menu then has no map button) has no cards to check.
    const auto* mapas = database.Get<MenuUIMapasSO>(carpeta + "/MenuUIMapasSoJuego");
    if (!mapas) return;
    // A mismatch does not stop the checks below, as each keeps to its own bounds.
    if (mapas->_botonesMenuMapas.size() != n)
        faltas.push_back({mapas->File(), "_botonesMenuMapas",
                          std::to_string(mapas->_botonesMenuMapas.size()) + " map buttons for the " +
                              std::to_string(n) + " maps of " + catalogo.File()});
    for (std::size_t m = 0; m < n; ++m) Enemigo(*mapas, m, faltas);
    Requisitos(*mapas, faltas);
}
