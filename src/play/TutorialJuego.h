#pragma once

#include "core/IListenerNext.h"
#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class LevelManagerSO;

// A level's optional tutorial picture with a pointing hand: shown at the start (and 0.7 s into
// the next level), faded by the first launch. A restart does not show it again.
// The hand is a child of the picture, so hiding the picture hides it; both places are read
// from the level in the level's coordinates. While shown, the hand taps: a lasting tween with
// its own id, which the level's tween group spares, so a restart before the first launch leaves
// the hand tapping. The fade after the first launch is lasting too: a restart in its second
// must not leave the picture half faded over the level.
class TutorialJuego : public engine::Behaviour, public IListenerNext {
public:
    static constexpr float kFundido = 1.0f;

    engine::SpriteRenderer* _fondoTutorial = nullptr;
    engine::GameObject* _manoTutorial = nullptr;  // carries its own sprite renderer
    LevelManagerSO* _levelManagerSo = nullptr;

    void Next() override;
    // Every launch calls it; only a shown tutorial fades.
    void SacarTutorial();

    // Tests: no tutorial taken away.
    static void ResetStatics() { retirado_ = false; }

protected:
    // A restart builds the scene again: the picture shows again only if no launch had taken it
    // away before the restart.
    void Start() override;

private:
    void Mostrar();
    void Pulsar();
    engine::Routine MostrarLuego();

    engine::Tween _pulsoMano;  // built on the first show, kept for the life of the scene
    // A launch took the current level's tutorial away; a static, as a restart outlives the scene.
    static inline bool retirado_ = false;
};
