#pragma once

#include "core/EventosArrayInterfaces.h"
#include "core/IListenerAwake.h"
#include "core/IListenerButtonNext.h"
#include "core/IListenerClear.h"
#include "core/IListenerNext.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector2.h"

class PoolParticulasSo;
class ShadersMaterials;

// The orchestrator of the gameplay scene: passes the scene's start, restart, next-level, win
// and exit calls on to the level pools, with the delays of a rebuild, while the physics is
// paused and the scenery fade hides the moment everything moves.
//
// Timeline of a start (from IStart at 0): everything placed at once; the fade-in from 1 s over
// 1.5 s; physics steps again at 1.6 s. Of a restart or next level: physics paused and the fade
// out over 0.7 s; at 0.7 s everything is switched off and placed again; the fade-in from 0.9 s
// over 1 s; physics steps again at 1.9 s.
class ObjectPoolingSo : public engine::DataAsset,
                        public IListenerStart,
                        public IListenerAwake,
                        public IListenerNext,
                        public IListenerReset,
                        public IListenerClear,
                        public IListenerButtonNext {
public:
    EventosArrayInterfaces<engine::DataAsset> _eventos;  // the level pools, in calling order
    PoolParticulasSo* _particulas = nullptr;             // shared splashes; may be none
    ShadersMaterials* _shadersMaterial = nullptr;        // scenery fade; may be none

    void Load(engine::AssetReader& r) override;

    void IAwake() override { Clear(); }
    void IStart() override;
    void IReset() override;
    // `LevelManagerSO.nivel` must already point at the new level.
    void Next() override;
    void ButtonNext() override { _eventos.ButtonNext(); }
    void Clear() override;

    // A splash burst at local position (x, y).
    void SpawnParticulas(engine::Vector2 posicion);

    // From a restart or next level until the pools have placed the new level: what is on screen
    // meanwhile (the character on the seat included) belongs to the level being taken down.
    static bool EnReconstruccion() { return enReconstruccion_; }
    static void ResetStatics() { enReconstruccion_ = false; }

private:
    static inline bool enReconstruccion_ = false;

    engine::Routine ActivarTodoCorutina();
    engine::Routine ResetearCorutina();
    void AnimarShaders(float valor, float tiempo);
    void NivelConstruido();
};
