#pragma once

#include "actors/Enemy.h"
#include "level/PoolNivelSO.h"
#include "level/TiposDeEnemigosSo.h"

// The enemies of the level. Its parent (`_respawn`, so `_activarParent` must stay true) holds
// exactly the enemies still standing: a defeat detaches the enemy, placing re-attaches it, and
// the level is won when the parent has no child left.
class PoolEnemigosSO : public PoolNivelSO<Enemy, TiposDeEnemigosSo, PosicionesEnemigos> {
public:
    PoolEnemigosSO() : PoolNivelSO(&NivelesSo::posicionesEnemigos) {}

    // Empties every enemy (animation, colliders and joint off) and switches it off.
    void DisableObjects() override;

    void ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const override;
    const char* Clave() const override { return "enemigos"; }

protected:
    bool Colocar(Enemy& enemigo, const PosicionesEnemigos& registro, int i) override;
};
