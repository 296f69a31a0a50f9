/*
 * Ties the generic level pool to the layout's balloon list: the base handles start, reset and
 * growth, and calls Colocar for each record with an instance.
 */
#pragma once

#include "actors/Globos.h"
#include "level/GlobosSo.h"
#include "level/PoolNivelSO.h"

// The balloons of the level.
class PoolGlobosSO : public PoolNivelSO<Globos, GlobosSo, PosicionesGlobos> {
public:
    PoolGlobosSO() : PoolNivelSO(&NivelesSo::posicionesGlobos) {}

    void ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const override;
    const char* Clave() const override { return "globos"; }

protected:
    bool Colocar(Globos& globo, const PosicionesGlobos& registro, int i) override;
};
