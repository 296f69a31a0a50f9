#pragma once

#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"

namespace engine {
class Text;
}

// The HUD's count of enemies left in the level, which pulses at every defeat. Reloaded from the
// level's layout at the start, on the next level and on a restart.
class HudEnemigos : public engine::Behaviour, public IListenerNext, public IListenerReset {
public:
    engine::Text* _textoCantidadEnemigos = nullptr;  // authored

    void Next() override { CantidadRestanteEnemigos(); }
    void IReset() override { CantidadRestanteEnemigos(); }

    // The count := the enemy positions of level LevelManagerSO::nivel of the variant's catalogue.
    void CantidadRestanteEnemigos();
    // One enemy fewer (an enemy defeat calls it once).
    void RestarEnemigos();
    int Restantes() const { return _cantidadRestantesEnemigos; }

protected:
    void Start() override;

private:
    void Mostrar();

    int _cantidadRestantesEnemigos = 0;
    engine::Tween _tweenEnemigosTextos;
};
