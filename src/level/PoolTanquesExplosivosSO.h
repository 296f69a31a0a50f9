#pragma once

#include "actors/TanqueExplosivo.h"
#include "level/PoolNivelSO.h"

// The explosive tanks of the level (one kind, so no kind list).
class PoolTanquesExplosivosSO : public PoolNivelSO<TanqueExplosivo, void, PosicionesTanques> {
public:
    PoolTanquesExplosivosSO() : PoolNivelSO(&NivelesSo::posicionesTanques) {}

    // Empties every tank (blast off, body asleep) and switches it off.
    void DisableObjects() override;
    const char* Clave() const override { return "tanques"; }

protected:
    bool Colocar(TanqueExplosivo& tanque, const PosicionesTanques& registro, int i) override;
};
