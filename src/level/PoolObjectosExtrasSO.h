#pragma once

#include "actors/ObjectosExtras.h"
#include "level/ObjectosExtrasSo.h"
#include "level/PoolNivelSO.h"

struct Data3;

// The collectibles of the level. One already collected in a won attempt (saved) is not placed
// again; one picked up in an attempt that was not won is, on the restart.
class PoolObjectosExtrasSO : public PoolNivelSO<ObjectosExtras, ObjectosExtrasSo, PosicionesObjectosExtras> {
public:
    PoolObjectosExtrasSO() : PoolNivelSO(&NivelesSo::posicionesObjectosExtras) {}

    // Whether the saved progress marks collectible `i` of level `nivel` as collected. Absent
    // lists and entries mean not collected.
    static bool Coleccionado(const Data3& datos, int nivel, int i);

    void ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const override;
    const char* Clave() const override { return "coleccionables"; }

protected:
    bool Colocar(ObjectosExtras& objecto, const PosicionesObjectosExtras& registro, int i) override;
};
