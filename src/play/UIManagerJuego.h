#pragma once

#include "platform/tween/Tween.h"
#include "play/UIManagerGeneric.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class HudColeccionables;
class HudEnemigos;
class PoolEnemigosSO;
class AvisoGanar;
class TutorialJuego;
class TweenIDSo;

// The life of a level in the gameplay scene: the HUD sliding in, the win offered when no
// enemy stands, the restart offered after the last launch, pause and resume.
//
// The win does not stop play: the continue button is offered and the level stays playable
// until it is pressed. Every delay is a routine on this behaviour in scaled time, so it stands
// still while the game is paused.
//
// Slide tweens move an element from its authored (hidden) anchored position to its shown one;
// for the five buttons the tween's direction flag is the visibility (backwards: hidden).
class UIManagerJuego : public UIManagerGeneric {
public:
    // Anchored x the top-right group slides to when shown.
    static constexpr float kHudDerechaMostrado = -128.0f;

    // The instance of the gameplay scene, from its creation until it goes.
    static inline UIManagerJuego* uI = nullptr;

    // Authored.
    engine::GameObject* _hudPoderes = nullptr;
    engine::RectTransform* _hudArribaIzquierda = nullptr;
    engine::RectTransform* _hudArribaDerecha = nullptr;
    engine::GameObject* _hudBotones = nullptr;
    engine::RectTransform* _botonSiguienteNivel = nullptr;
    engine::RectTransform* _botonSiguiente = nullptr;
    engine::RectTransform* _botonReiniciar = nullptr;
    engine::RectTransform* _botonReiniciarArriba = nullptr;
    engine::RectTransform* _botonSalir = nullptr;
    engine::Text* _textoMapaNivel = nullptr;
    // The enemy pool: the children of its parent object are the enemies still standing. The
    // parent is made when the level is built, after the scene, so it is read at every check.
    PoolEnemigosSO* _poolEnemigosSO = nullptr;
    // Stands for the pool's parent where no pool is authored (a flow driven by hand).
    engine::Transform* _padreEnemigos = nullptr;
    HudColeccionables* hudColeccionables = nullptr;
    HudEnemigos* hudEnemigos = nullptr;
    TutorialJuego* tutorialJuego = nullptr;  // may be absent
    AvisoGanar* avisoGanar = nullptr;        // the win's cue; may be absent
    TweenIDSo* _tweenIDSo1 = nullptr;
    TweenIDSo* _tweenIDSoGeneric = nullptr;
    // A restart builds the scene again, on a fresh physics world, once the scenery has faded
    // (0.7 s), instead of rebuilding the level in place: Box2D's outcome depends on the history
    // of its world, so only a fresh one plays the same shots exactly as the first start did. Off
    // for a flow driven by hand (tests of the in-place rebuild), which has no scene to load.
    bool _reiniciarRecargando = false;
    // The pause panel's "show me" button, shown where the level has a recorded win; and the
    // notice shown during a showing. Either may be absent.
    engine::GameObject* _botonDemostracion = nullptr;
    engine::GameObject* _avisoDemostracion = nullptr;

    // An enemy was defeated (after it left the enemy parent): the win is offered when none is
    // left. The play state does not change.
    void Ganar();
    // The last character was launched: the restart is offered 2 s later. Nothing else; that
    // character may still win the level.
    void Perdiste();
    // Continue: freezes play, fires ButtonNext (stars, reward, collectibles, missions), shows
    // the result panel and saves. Only in EnJuego, so a second press does nothing.
    void BotonSiguiente();
    // Next level: the level index + 1, then Next rebuilds everything.
    void SiguienteNivel();
    // Restart, from the result panel, the top button or the pause panel.
    void Reiniciar();
    // "Show me", from the pause panel: restarts the level as a level started from the command line
    // with the replay's seed is, and plays the level's recorded win with the player's input off
    // (DemostracionNivel). Nothing without a recorded win or a scene to load again.
    void MostrarDemostracion();
    void PauseEntrar() override;
    void PauseSalir() override;
    // Leave for the menu: Clear, level index 0, the scene transition.
    void Salir();
    // The best score is kept when higher; the next level is unlocked and Data3 written.
    void GuardadoDatos();

    bool BotonVisible(const engine::Tween& slide) const { return !slide.IsBackwards(); }
    const engine::Tween& SlideSiguiente() const { return _tweenSiguiente; }
    const engine::Tween& SlideReiniciarArriba() const { return _tweenReiniciarArriba; }

    // Tests: no instance published.
    static void ResetStatics() { uI = nullptr; }

protected:
    void Awake() override;
    void Start() override;
    // The phone's back key (Escape on a computer) does what the pause and resume buttons do;
    // outside play (the result panel, the powers shop, leaving) it does nothing.
    void Update() override;
    void OnDestroy() override;

private:
    void CrearSlides();
    void MostrarTextoNivel();
    void MostrarSiEstaOculto(engine::Tween& slide);
    void OcultarSiEstaVisible(engine::Tween& slide);
    void MostrarReiniciarArriba();
    void ActivarHud(bool activo);

    engine::Routine HudRoutine();
    engine::Routine PerdisteRoutine();
    engine::Routine GanarRoutine();
    engine::Routine InputRoutine();
    engine::Routine ResultadoRoutine();
    engine::Routine RecargarRoutine();
    void ReiniciarNivel(bool demostracion);
    // Every frame of a showing: gives the level back to the player when the showing ends.
    void SeguirDemostracion();
    // Drops the level's scene references (Clear) and loads the scene again.
    void RecargarEscena();
    void Detener();
    void FisicaPorScript();

    engine::Tween _tweenHudIzquierda;
    engine::Tween _tweenHudDerecha;
    engine::Tween _tweenSiguienteNivel;
    engine::Tween _tweenSiguiente;
    engine::Tween _tweenReiniciar;
    engine::Tween _tweenReiniciarArriba;
    engine::Tween _tweenSalir;
    bool _recargaDemostracion = false;  // the pending load of the scene starts a showing
};
