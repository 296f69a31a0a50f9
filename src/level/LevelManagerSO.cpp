/*
 * Answers lookups into the level catalogue and checks that its three lists agree in size. The
 * lookups rest on one layout: levels lie in a single list, and dividing an index by 42 gives the
 * map. An index outside the lists yields null or zero instead of an error, so callers test the
 * result.
 */
#include "level/LevelManagerSO.h"

#include "level/FondosSpritesSO.h"
#include "level/NivelesSo.h"
#include "platform/assets/AssetReader.h"
#include "platform/render/SplineProfile.h"

NivelesSo* LevelManagerSO::Nivel(int index) const {
    if (index < 0 || index >= static_cast<int>(nivelesSo.size())) return nullptr;
    return nivelesSo[static_cast<size_t>(index)];
}

FondosSpritesSO* LevelManagerSO::FondoActual() const {
    const int mapa = Mapa(nivel);
    // The sign is tested on the level itself because integer division rounds toward zero: level -1
    // would give map 0 and pass. Level 43 gives map 1, which needs at least two sceneries.
    if (nivel < 0 || mapa >= Mapas()) return nullptr;
    return fondosSpritesSO[static_cast<size_t>(mapa)];
}

int LevelManagerSO::ExtraObjectCount(int nivelIndex) const {
    const NivelesSo* n = Nivel(nivelIndex);
    return n ? static_cast<int>(n->posicionesObjectosExtras.size()) : 0;
}

void LevelManagerSO::Load(engine::AssetReader& r) {
    r.Optional("splineShapes", splineShapes);
    r.Field("fondosSpritesSO", fondosSpritesSO);
    r.Field("nivelesSo", nivelesSo);
}

namespace {

template <class T>
void ValidateEntries(const char* field, const std::vector<T*>& entries, std::vector<std::string>& problems) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i]) problems.push_back(std::string(field) + "[" + std::to_string(i) + "]: empty entry");
}

}  // namespace

// Problems are appended and checking goes on, so one run reports them together. Two maps, for
// instance, need 84 layouts and two profiles.
void LevelManagerSO::Validate(std::vector<std::string>& problems) const {
    const size_t maps = fondosSpritesSO.size();
    if (maps == 0) problems.push_back("fondosSpritesSO: no map");
    if (nivelesSo.size() != maps * kNivelesPorMapa) {
        problems.push_back("nivelesSo: " + std::to_string(nivelesSo.size()) + " levels for " + std::to_string(maps) +
                           " maps; every map has " + std::to_string(kNivelesPorMapa));
    }
    if (splineShapes.size() != maps) {
        problems.push_back("splineShapes: " + std::to_string(splineShapes.size()) + " profiles for " +
                           std::to_string(maps) + " maps");
    }
    ValidateEntries("fondosSpritesSO", fondosSpritesSO, problems);
    ValidateEntries("nivelesSo", nivelesSo, problems);
}
