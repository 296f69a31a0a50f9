/*
 * Builds a small game in memory, runs CheckMaps on it and compares the names of the reported
 * fields with the expected ones. SieteMapas prepares seven sound maps whose data is spread over
 * parallel lists, matched by index, in a LevelManagerSO and a MenuUIMapasSO. A test first changes
 * those objects through the fixture's pointers and then calls Campos, because the check sees
 * whatever state it finds at that moment. The tests cover the sound game, single faults and values
 * right at the edge of what is allowed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/MapsCheck.h"
#include "level/FondosSpritesSO.h"
#include "level/LevelManagerSO.h"
#include "level/TiposDeEnemigosSo.h"
#include "menus/MenuUIMapasSO.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/render/SplineProfile.h"
#include "platform/render/Sprite.h"

namespace {

constexpr int kMapas = 7;

// Seven sound maps of one game, as the shipped ones are: requirements 0, 84, 168, ...
struct SieteMapas {
    SieteMapas() {
        catalogo = &assets.Create<LevelManagerSO>("juego1/LevelManagerSO");
        mapas = &assets.Create<MenuUIMapasSO>("juego1/MenuUIMapasSoJuego");
        for (int m = 0; m < kMapas; ++m) {
            auto& f = assets.Create<FondosSpritesSO>("juego1/Mapa" + std::to_string(m));
            // One sprite fills the picture fields, so a test can make a fault by clearing a single
            // pointer.
            f.fondos = f.grass = f._spriteParticula = &dibujo;
            catalogo->fondosSpritesSO.push_back(&f);
            catalogo->splineShapes.push_back(&perfil);
            auto& e = assets.Create<TiposDeEnemigosSo>("juego1/kinds/Enemigo" + std::to_string(m));
            e.spriteEnemigos = {&dibujo, &dibujo, &dibujo};
            e.spriteRamo = &dibujo;
            mapas->_tiposDeEnemigosSo.push_back(&e);
            // Map 0 asks for 0 stars, and map 1 asks for 84, under the 126 that map 0 can give.
            mapas->_botonesMenuMapas.push_back({.spriteGrassUI = &dibujo, .requisitoStarts = 84 * m});
        }
    }
    std::vector<std::string> Campos() {
        std::vector<engine::AssetError> faltas;
        CheckMaps(assets, "juego1", *catalogo, faltas);
        std::vector<std::string> campos;
        for (const auto& f : faltas) campos.push_back(f.field);
        return campos;
    }

    // The lists hold plain pointers to dibujo and perfil, so a copied fixture would still point
    // into the one it was copied from; pass it by reference.
    engine::AssetDatabase assets;
    engine::Sprite dibujo{"dibujo", nullptr, 0, 0, 1, 1, engine::Vector2{}, 100};
    engine::SplineProfile perfil;
    LevelManagerSO* catalogo = nullptr;
    MenuUIMapasSO* mapas = nullptr;
};

TEST(MapsCheck, SevenSoundMapsHaveNoFault) {
    SieteMapas s;
    EXPECT_TRUE(s.Campos().empty());
}

// Each way a map can be broken is one fault naming its field (the message names the file).
TEST(MapsCheck, EachBrokenMapIsOneFaultOfItsField) {
    struct Caso {
        const char* campo;
        std::function<void(SieteMapas&)> romper;
    };
    // Map 3 asking for 168 only repeats map 2 (84 * 2), so equal requirements are a fault too. A
    // short button list is reported as the whole list, while a short enemy list is reported at the
    // first missing index, 6.
    const std::vector<Caso> casos = {
        {"_botonesMenuMapas[0].requisitoStarts",
         [](SieteMapas& s) { s.mapas->_botonesMenuMapas[0].requisitoStarts = 3; }},
        {"_botonesMenuMapas[3].requisitoStarts",
         [](SieteMapas& s) { s.mapas->_botonesMenuMapas[3].requisitoStarts = 168; }},
        // More than the 126 stars map 0 can give: map 1 could never open.
        {"_botonesMenuMapas[1].requisitoStarts",
         [](SieteMapas& s) { s.mapas->_botonesMenuMapas[1].requisitoStarts = 127; }},
        {"_botonesMenuMapas[2].spriteGrassUI",
         [](SieteMapas& s) { s.mapas->_botonesMenuMapas[2].spriteGrassUI = nullptr; }},
        {"_botonesMenuMapas", [](SieteMapas& s) { s.mapas->_botonesMenuMapas.pop_back(); }},
        {"_tiposDeEnemigosSo[6]", [](SieteMapas& s) { s.mapas->_tiposDeEnemigosSo.pop_back(); }},
        {"spriteEnemigos[2]", [](SieteMapas& s) { s.mapas->_tiposDeEnemigosSo[4]->spriteEnemigos.resize(2); }},
        {"spriteRamo", [](SieteMapas& s) { s.mapas->_tiposDeEnemigosSo[5]->spriteRamo = nullptr; }},
        {"fondos", [](SieteMapas& s) { s.catalogo->fondosSpritesSO[6]->fondos = nullptr; }},
        {"grass", [](SieteMapas& s) { s.catalogo->fondosSpritesSO[1]->grass = nullptr; }},
        {"_spriteParticula", [](SieteMapas& s) { s.catalogo->fondosSpritesSO[2]->_spriteParticula = nullptr; }},
        {"splineShapes[2]", [](SieteMapas& s) { s.catalogo->splineShapes[2] = nullptr; }},
    };
    for (const Caso& c : casos) {
        // A fresh game per case, because romper's damage is not undone.
        SieteMapas s;
        c.romper(s);
        // Comparing the whole list also fails the case when a second fault is reported beside the
        // expected one.
        EXPECT_EQ(s.Campos(), std::vector<std::string>{c.campo}) << c.campo;
    }
}

// Rain and snow take no leaf picture; the requirement may equal all the stars before it; a game
// without a map screen has no map list to check.
TEST(MapsCheck, TheEdgesThatAreNotFaults) {
    SieteMapas sinPantalla;
    // Puts an object of another type under the map list's name, so the check should find no
    // MenuUIMapasSO there. The mapas pointer is not used after this.
    sinPantalla.assets.Create<LevelManagerSO>("juego1/MenuUIMapasSoJuego");
    EXPECT_TRUE(sinPantalla.Campos().empty());
    SieteMapas s;
    s.catalogo->fondosSpritesSO[1]->tipoDeParticulas = TipoDeParticulas::ParticulaLluvia;
    s.catalogo->fondosSpritesSO[1]->_spriteParticula = nullptr;
    // The exact limit: 126 passes here, while 127 is a fault in the test above.
    s.mapas->_botonesMenuMapas[1].requisitoStarts = 126;
    EXPECT_TRUE(s.Campos().empty());
}

}  // namespace
