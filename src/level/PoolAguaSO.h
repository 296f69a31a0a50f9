#pragma once

#include "actors/Agua.h"
#include "level/PoolNivelSO.h"
#include "platform/render/SplineProfile.h"

// The ponds of the level: instance i is pond i of `posicionesAgua`, in the look (the water's
// spline profile) that its `tipoDeAgua` picks from `_contenedorSO`.
class PoolAguaSO : public PoolNivelSO<Agua, engine::SplineProfile, PosicionesAgua> {
public:
    PoolAguaSO() : PoolNivelSO(&NivelesSo::posicionesAgua) {}

    void ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const override;
    const char* Clave() const override { return "agua"; }

protected:
    bool Colocar(Agua& agua, const PosicionesAgua& registro, int i) override;
};
