#pragma once

#include "actors/Bloques.h"
#include "level/BloquesSo.h"
#include "level/PoolNivelSO.h"

// The blocks of the level: instance i is block record i, shaped by its kind and held, tied or
// freed by its friction joint.
class PoolBloquesSO : public PoolNivelSO<Bloques, BloquesSo, PosicionesBloques> {
public:
    PoolBloquesSO() : PoolNivelSO(&NivelesSo::posicionesBloques) {}

    // Empties every block (colliders off, joint untied) and switches it off.
    void DisableObjects() override;

    void ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const override;
    const char* Clave() const override { return "bloques"; }

protected:
    bool Colocar(Bloques& bloque, const PosicionesBloques& registro, int i) override;

private:
    void ConfigurarJunta(Bloques& bloque, const PosicionesBloques& registro, const BloquesSo& tipo);
};
