#pragma once

#include "actors/GrassInteractive.h"
#include "core/IListenerAnimate.h"
#include "level/PoolNivelSO.h"
#include "level/TiposDeGrassInteractive.h"

// The breakable grass tufts of the level. Around a level change their parent sinks out of
// sight and comes back to y = 0 when the level is rebuilt.
class PoolGrassInteractiveSO : public PoolNivelSO<GrassInteractive, TiposDeGrassInteractive, PosicionesGrassInteractive>,
                               public IListenerAnimate {
public:
    static constexpr float kAlturaHundida = -25.0f;  // world y of the sunken parent
    static constexpr float kTiempoHundir = 0.5f;     // seconds

    PoolGrassInteractiveSO() : PoolNivelSO(&NivelesSo::posicionesGrassInteractives) {}

    // Sinks the parent to y = -25 over 0.5 s.
    void Animate() override;
    // Back to y = 0 at once (a sink still running is dropped), then the level is rebuilt.
    void IReset() override;

    void ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const override;
    const char* Clave() const override { return "hierba"; }

protected:
    bool Colocar(GrassInteractive& hierba, const PosicionesGrassInteractive& registro, int i) override;
};
