#pragma once

#include "actors/Agua.h"
#include "level/PoolNivelSO.h"
#include "platform/render/SplineProfile.h"

class PoolSplineShapesSO;

// The ponds of the level: instance i is pond i of `posicionesAgua`, in the look (the water's
// spline profile) that its `tipoDeAgua` picks from `_contenedorSO`. The ponds live under the
// terrain shapes' parent, so they rise with the ground at the start and sink and rise with it
// around a level change, instead of hanging in the air while it moves.
class PoolAguaSO : public PoolNivelSO<Agua, engine::SplineProfile, PosicionesAgua> {
public:
    PoolAguaSO() : PoolNivelSO(&NivelesSo::posicionesAgua) {}

    // Authored, may be none (the ponds then stay at the world origin): the terrain shapes, whose
    // start must come before this pool's in the orchestrator's list.
    PoolSplineShapesSO* _formasTerreno = nullptr;

    void Load(engine::AssetReader& r) override;
    void IStart() override;

    void ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const override;
    const char* Clave() const override { return "agua"; }

protected:
    bool Colocar(Agua& agua, const PosicionesAgua& registro, int i) override;
};
