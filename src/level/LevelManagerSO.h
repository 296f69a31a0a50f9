#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {
class SplineProfile;
}

class FondosSpritesSO;
class NivelesSo;

// The level catalogue of one game variant: every layout in play order, 42 to a map, and the
// scenery and terrain profile of each map.
class LevelManagerSO : public engine::DataAsset {
public:
    static constexpr int kNivelesPorMapa = 42;

    // Index in `nivelesSo` of the level being played, shared by the whole program: set by the
    // level menu, increased on going to the next level, 0 on leaving for the menus.
    static inline int nivel = 0;
    // Back to the state of a fresh run (tests).
    static void ResetStatics() { nivel = 0; }

    std::vector<const engine::SplineProfile*> splineShapes;  // the terrain style of each map
    std::vector<FondosSpritesSO*> fondosSpritesSO;  // one per map; its length is the number of maps
    std::vector<NivelesSo*> nivelesSo;              // level k of map m is entry m × 42 + k

    static int Mapa(int nivelIndex) { return nivelIndex / kNivelesPorMapa; }
    int Mapas() const { return static_cast<int>(fondosSpritesSO.size()); }
    // The layout of level `nivel`; null outside the catalogue.
    NivelesSo* NivelActual() const { return Nivel(nivel); }
    NivelesSo* Nivel(int index) const;
    // The scenery of the map of level `nivel`; null outside the catalogue.
    FondosSpritesSO* FondoActual() const;
    // No next level is offered after this one.
    bool EsUltimoNivel(int nivelIndex) const { return nivelIndex + 1 >= Mapas() * kNivelesPorMapa; }

    // What the saved progress is sized by: one entry per level, one flag per collectible.
    int LevelCount() const { return static_cast<int>(nivelesSo.size()); }
    int ExtraObjectCount(int nivelIndex) const;

    void Load(engine::AssetReader& r) override;
    // 42 layouts per map, a profile per map, no empty entries.
    void Validate(std::vector<std::string>& problems) const override;
};
