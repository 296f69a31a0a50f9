/*
 * Drives the on-screen flow of a level. Start builds seven paused slide tweens once, and the rest
 * of the code plays them forwards or backwards to show or hide the HUD groups and the buttons,
 * with short routines delaying those moves. A win runs through Ganar, BotonSiguiente and
 * SiguienteNivel, while both kinds of restart meet in ReiniciarNivel, which ends in a scene load
 * when _reiniciarRecargando is set. The play state, the time scale and the input handler are
 * shared switches, so the order in which each path sets them and stops or starts routines matters.
 */
#include "play/UIManagerJuego.h"

#include <nlohmann/json.hpp>

#include "actors/Camara.h"
#include "audio/AudioManagerSO.h"
#include "core/ControladorEventos.h"
#include "core/EstadoJuegos.h"
#include "core/TimeCorutines.h"
#include "core/TransicionEscenas.h"
#include "core/TweenIDSo.h"
#include "core/TweenIds.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/PoolEnemigosSO.h"
#include "level/RutinasNivel.h"
#include "persistence/DatosSO.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInputHandler.h"
#include "play/AvisoGanar.h"
#include "play/DemostracionNivel.h"
#include "play/Estrellas.h"
#include "play/HudColeccionables.h"
#include "play/HudPoderes.h"
#include "play/InicioNivel.h"
#include "play/ScoreSO.h"

namespace {

constexpr float kSlideTiempo = 0.3f;
// Start fades the music to this volume for play; Salir fades it to kVolumenMusicaMenu over the
// same kFundidoMusica.
constexpr float kVolumenMusicaNivel = 0.3f;
constexpr float kFundidoMusica = 0.5f;
constexpr int kSonidoBoton = 0;
constexpr int kSonidoAtras = 1;
constexpr int kSonidoGanaste = 5;
constexpr float kVolumenMusicaMenu = 1.0f;

}  // namespace

void UIManagerJuego::Awake() { uI = this; }

void UIManagerJuego::OnDestroy() {
    // Only the published instance clears the pointer, so one that has already taken its place
    // stays published.
    if (uI == this) uI = nullptr;
}

void UIManagerJuego::Start() {
    MostrarTextoNivel();
    EstadoJuegos::EstadoJuego(Estado::EnJuego);
    if (auto* musica = AudioManagerSO::audioSourceMusicaFondo) {
        auto& tweens = *engine::TweenService::Of(gameObject());
        tweens.Volume(*musica, kVolumenMusicaNivel, {.duration = kFundidoMusica});
    }
    // The slides must exist before HudRoutine starts, as that routine plays two of them.
    CrearSlides();
    StartRoutine(HudRoutine());
    // Set both ways at each start, so a notice authored as visible is hidden in ordinary play.
    if (_avisoDemostracion) _avisoDemostracion->SetActive(DemostracionNivel::EnCurso());
}

void UIManagerJuego::Update() {
    // During a showing the back key is not handled here; this path only checks whether the showing
    // has to end.
    if (DemostracionNivel::EnCurso()) return SeguirDemostracion();
    if (!GetEngine().GetInput().KeyPressed(engine::Key::Escape)) return;
    if (TransicionEscenas::TransicionEnCurso()) return;
    // The back key does what the panel on top offers to close it. The result panel has no way
    // back: a stray key must never leave a won level.
    if (_menuGanaste->ActiveSelf()) return;
    // An open shop takes the key even when its close button cannot be pressed yet, so the same
    // press never falls through to the pause panel.
    if (engine::Button* cerrar = HudPoderes::hudPoderes ? HudPoderes::hudPoderes->BotonCerrarTiendaAbierta() : nullptr) {
        if (cerrar->Interactable()) cerrar->Click();
        return;
    }
    if (_menuPause->ActiveSelf())
        PauseSalir();
    else if (EstadoJuegos::ModoEnJuego())
        PauseEntrar();
}

void UIManagerJuego::MostrarTextoNivel() {
    // The cast gives null when the stored object is not a LevelManagerSO. Without a catalogue or a
    // current level the label is blanked rather than left with the last level's name.
    const auto* catalogo = dynamic_cast<const LevelManagerSO*>(DatosSO::Datos3Juegos().LevelManagerSO());
    const NivelesSo* nivel = catalogo ? catalogo->NivelActual() : nullptr;
    _textoMapaNivel->SetText(nivel ? nivel->nivelMapa : std::string());
}

void UIManagerJuego::CrearSlides() {
    auto& tweens = *engine::TweenService::Of(gameObject());
    // eje 0 slides along x, anything else along y. The tweens are built paused and with autoKill
    // off, so a finished slide stays usable and can be played back the other way.
    auto slide = [&tweens](engine::RectTransform& rect, int eje, float fin, int id) {
        const engine::TweenDef def{.duration = kSlideTiempo, .id = id, .autoKill = false, .paused = true};
        return eje == 0 ? tweens.AnchorPosX(rect, fin, def) : tweens.AnchorPosY(rect, fin, def);
    };
    // The two HUD groups are left out of the loop below: HudRoutine brings them in, and their
    // direction is not used as visibility.
    _tweenHudIzquierda = slide(*_hudArribaIzquierda, 0, 0.0f, TweenIds::kSlideHudIzquierda);
    _tweenHudDerecha = slide(*_hudArribaDerecha, 0, kHudDerechaMostrado, TweenIds::kSlideHudDerecha);
    _tweenSiguienteNivel = slide(*_botonSiguienteNivel, 0, -10.0f, TweenIds::kSlideSiguienteNivel);
    _tweenSiguiente = slide(*_botonSiguiente, 0, -10.0f, TweenIds::kSlideSiguiente);
    _tweenReiniciar = slide(*_botonReiniciar, 1, 75.0f, TweenIds::kSlideReiniciar);
    _tweenReiniciarArriba = slide(*_botonReiniciarArriba, 1, -5.0f, TweenIds::kSlideReiniciarArriba);
    _tweenSalir = slide(*_botonSalir, 0, 10.0f, TweenIds::kSlideSalir);
    // Buttons start hidden: their direction flag is their visibility.
    for (engine::Tween* t :
         {&_tweenSiguienteNivel, &_tweenSiguiente, &_tweenReiniciar, &_tweenReiniciarArriba, &_tweenSalir})
        t->PlayBackwards();
}

void UIManagerJuego::MostrarSiEstaOculto(engine::Tween& slide) {
    if (slide.IsBackwards()) slide.PlayForward();
}

// The direction turns when a slide is ordered, not when it arrives, so a button still on its way
// out already counts as hidden and is not sent again.
void UIManagerJuego::OcultarSiEstaVisible(engine::Tween& slide) {
    if (!slide.IsBackwards()) slide.PlayBackwards();
}

void UIManagerJuego::MostrarReiniciarArriba() {
    // Both the win and the last launch lead here. Whichever comes second finds the button already
    // offered and returns, so the event is logged once per offer.
    if (!_tweenReiniciarArriba.IsBackwards()) return;
    _tweenReiniciarArriba.PlayForward();
    engine::LogEvent("restart_offered");
}

void UIManagerJuego::Ganar() {
    // With a pool set, only its parent counts: while _respawn is null nothing is offered, and
    // _padreEnemigos is not tried. The defeated enemy must have left the parent before this call,
    // or the count is still 1 and the win is missed.
    const engine::Transform* padre = _poolEnemigosSO ? _poolEnemigosSO->_respawn : _padreEnemigos;
    if (padre && padre->ChildCount() == 0) StartRoutine(GanarRoutine());
}

void UIManagerJuego::Perdiste() { StartRoutine(PerdisteRoutine()); }

engine::Routine UIManagerJuego::HudRoutine() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);
    _tweenHudIzquierda.PlayForward();
    _tweenHudDerecha.PlayForward();
}

engine::Routine UIManagerJuego::PerdisteRoutine() {
    co_await TimeCorutines::Esperar(TimeEnum::T2s);
    MostrarReiniciarArriba();
}

engine::Routine UIManagerJuego::GanarRoutine() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s);
    MostrarReiniciarArriba();
    _tweenSiguiente.PlayForward();
    if (avisoGanar) avisoGanar->Mostrar();
    engine::LogEvent("win_ready");
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    // Counted from the win: the continue button starts its 0.3 s slide at 1 s, is in place at
    // about 1.3 s, and the input is switched on at 1.5 s.
    _eventSystem->SetEnabled(true);
}

// Ends the input block that SiguienteNivel and ReiniciarNivel begin; the half second outlasts the
// 0.3 s the buttons need to slide away.
engine::Routine UIManagerJuego::InputRoutine() {
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    _eventSystem->SetEnabled(true);
}

// Switches the objects only and leaves the slide tweens alone.
void UIManagerJuego::ActivarHud(bool activo) {
    _hudArribaIzquierda->gameObject().SetActive(activo);
    _hudArribaDerecha->gameObject().SetActive(activo);
    _hudPoderes->SetActive(activo);
    _hudBotones->SetActive(activo);
}

void UIManagerJuego::PauseEntrar() {
    if (TransicionEscenas::TransicionEnCurso()) return;
    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    // The camera's time effect is stopped before the scale is set, so that the pause has the last
    // word on it.
    if (Camara::camara) Camara::camara->DetenerEfectoTiempo();
    GetEngine().GetTime().SetTimeScale(0.0f);
    _menuPause->SetActive(true);
    // A showing needs a scene to load again, the same condition MostrarDemostracion checks.
    if (_botonDemostracion)
        _botonDemostracion->SetActive(_reiniciarRecargando && DemostracionNivel::Disponible(GetEngine()));
    ActivarHud(false);
    AudioManagerSO::AudiosUI(kSonidoBoton);
    engine::LogEvent("pause");
}

void UIManagerJuego::PauseSalir() {
    EstadoJuegos::EstadoJuego(Estado::EnJuego);
    GetEngine().GetTime().SetTimeScale(1.0f);
    _menuPause->SetActive(false);
    ActivarHud(true);
    AudioManagerSO::AudiosUI(kSonidoBoton);
    engine::LogEvent("resume");
}

void UIManagerJuego::FisicaPorScript() {
    engine::PhysicsWorld::Of(gameObject())->SetMode(engine::SimulationMode2D::Script);
}

// No delayed show of a button may fire into the next state.
void UIManagerJuego::Detener() {
    StopAllRoutines();
    if (TransicionEscenas::transicionEscenas) TransicionEscenas::transicionEscenas->StopAllRoutines();
}

void UIManagerJuego::BotonSiguiente() {
    if (!EstadoJuegos::ModoEnJuego()) return;
    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    // Play is held by the physics mode and the state, not by the time scale: at scale 0 the delays
    // of the result panel would never run out.
    FisicaPorScript();
    // Must come before ResultadoRoutine is started, or it would stop that one too. It also cancels
    // a GanarRoutine still waiting to switch the input on; ResultadoRoutine does that instead.
    Detener();
    _tweenIDSo1->TweenKillAll(false);
    if (avisoGanar) avisoGanar->Ocultar();
    AudioManagerSO::AudiosUI(kSonidoBoton);
    _eventSystem->SetEnabled(false);
    StartRoutine(ResultadoRoutine());
    const auto* catalogo = dynamic_cast<const LevelManagerSO*>(DatosSO::Datos3Juegos().LevelManagerSO());
    // After the last level there is nothing to go on to, so the whole button object is switched
    // off. ResultadoRoutine still plays its slide, unseen.
    if (catalogo && catalogo->EsUltimoNivel(LevelManagerSO::nivel)) _botonSiguienteNivel->gameObject().SetActive(false);
    _tweenHudIzquierda.PlayBackwards();
    _tweenHudDerecha.PlayBackwards();
    // A shown result only shows: its buttons would act for the recording, and a tap ends it.
    if (!DemostracionNivel::EnCurso()) _tweenReiniciar.PlayForward();
    OcultarSiEstaVisible(_tweenReiniciarArriba);
    // The listeners run before GuardadoDatos, so that what they add to the game data goes into the
    // same save.
    _controladorEventos->EventosButtonNext();
    _menuGanaste->SetActive(true);
    AudioManagerSO::AudiosUI(kSonidoGanaste);
    GuardadoDatos();
}

engine::Routine UIManagerJuego::ResultadoRoutine() {
    _tweenSiguiente.PlayBackwards();
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    if (!DemostracionNivel::EnCurso()) {
        _tweenSiguienteNivel.PlayForward();
        _tweenSalir.PlayForward();
    }
    // Outside the check above: the input comes back in a showing as well, though no button is
    // offered there.
    _eventSystem->SetEnabled(true);
}

void UIManagerJuego::GuardadoDatos() {
    if (DemostracionNivel::EnCurso()) {
        // A shown win is the recording's: the player's best score and unlocks stay as they are.
        engine::LogEvent("result", {{"nivel", LevelManagerSO::nivel},
                                    {"score", ScoreSO::Score()},
                                    {"stars", Estrellas::DeScore(ScoreSO::Score())},
                                    {"demo", true}});
        return;
    }
    auto& score = DatosSO::Datos3Juegos().Data3().Score();
    // A negative index would turn into a huge unsigned one and fail the range check below.
    const auto nivel = static_cast<size_t>(LevelManagerSO::nivel);
    int best = ScoreSO::Score();
    // With 30000 stored, a score of 42000 replaces it and is logged as best; a score of 20000
    // leaves it, and best is 30000. Without a list, or with a level past its end, nothing is
    // stored and best is this score.
    if (score && nivel < score->size()) {
        if ((*score)[nivel] < ScoreSO::Score()) (*score)[nivel] = ScoreSO::Score();
        best = (*score)[nivel];
    }
    engine::LogEvent("result", {{"nivel", LevelManagerSO::nivel},
                                {"score", ScoreSO::Score()},
                                {"stars", Estrellas::DeScore(ScoreSO::Score())},
                                {"best", best}});
    // One of the two saves runs, not both. hudColeccionables has to be set by now.
    if (hudColeccionables->_guardarColeccionables)
        hudColeccionables->Guardar();
    else
        DatosSO::GuardarDatos3();
}

void UIManagerJuego::SiguienteNivel() {
    EstadoJuegos::EstadoJuego(Estado::EnJuego);
    _eventSystem->SetEnabled(false);
    // Raised before the event and the label, which both look up the current level. There is no
    // upper bound here: BotonSiguiente keeps the button away on the last level.
    ++LevelManagerSO::nivel;
    engine::LogEvent("next_level", {{"nivel", LevelManagerSO::nivel}});
    _controladorEventos->EventosNext();
    MostrarTextoNivel();
    _tweenSiguienteNivel.PlayBackwards();
    _tweenReiniciar.PlayBackwards();
    _tweenSalir.PlayBackwards();
    StartRoutine(InputRoutine());
    _menuGanaste->SetActive(false);
    StartRoutine(HudRoutine());
    AudioManagerSO::AudiosUI(kSonidoBoton);
}

void UIManagerJuego::Reiniciar() { ReiniciarNivel(false); }

void UIManagerJuego::MostrarDemostracion() {
    if (!_reiniciarRecargando || TransicionEscenas::TransicionEnCurso()) return;
    // When nothing could be prepared the pause panel simply stays open, as no state has been
    // touched yet.
    if (!DemostracionNivel::Preparar(GetEngine())) return;
    ReiniciarNivel(true);
}

void UIManagerJuego::SeguirDemostracion() {
    engine::Engine& engine = GetEngine();
    // Null means the showing goes on; otherwise the text is the reason handed to Terminar.
    const char* motivo = DemostracionNivel::DebeTerminar(engine);
    if (!motivo) return;
    // Ended before the restart, so that the level comes back as the player's own and not as
    // another showing.
    DemostracionNivel::Terminar(engine, motivo);
    ReiniciarNivel(false);
}

void UIManagerJuego::ReiniciarNivel(bool demostracion) {
    // Read 0.7 s later by RecargarRoutine. A further restart within that time stops the waiting
    // routine and sets this again, so the last request decides.
    _recargaDemostracion = demostracion;
    EstadoJuegos::EstadoJuego(Estado::EnJuego);
    // A restart from the pause panel arrives with scale 0, at which the routines started below
    // would never wake.
    GetEngine().GetTime().SetTimeScale(1.0f);
    _eventSystem->SetEnabled(false);
    AudioManagerSO::AudiosUI(kSonidoBoton);
    engine::LogEvent("restart");
    _tweenIDSo1->TweenKillAll(false);
    // Has to precede each StartRoutine below, as it stops everything running on this behaviour.
    Detener();
    if (avisoGanar) avisoGanar->Ocultar();
    _controladorEventos->EventosReset();
    if (_reiniciarRecargando) {
        // The listeners have reset what shows (camera, counters, score) and the scenery fades
        // out; the level itself is built by the scene's next load, not in place.
        if (engine::Behaviour* host = RutinasNivel::Anfitrion()) host->StopAllRoutines();
        StartRoutine(RecargarRoutine());
    }
    // The HUD jumps back to its hidden place without sliding, ready for HudRoutine to bring it in
    // 1.5 s later. These steps run in the reloading case too.
    _tweenHudIzquierda.Rewind(true);
    _tweenHudDerecha.Rewind(true);
    // Closing the panel this way also brings the HUD objects back, and it logs "resume" after
    // "restart".
    if (_menuPause->ActiveSelf()) PauseSalir();
    for (engine::Tween* t :
         {&_tweenSiguiente, &_tweenSiguienteNivel, &_tweenReiniciar, &_tweenReiniciarArriba, &_tweenSalir})
        OcultarSiEstaVisible(*t);
    StartRoutine(InputRoutine());
    _menuGanaste->SetActive(false);
    StartRoutine(HudRoutine());
}

engine::Routine UIManagerJuego::RecargarRoutine() {
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);
    // The kind of start is requested before the load, so it is in place when the new scene starts.
    if (_recargaDemostracion) InicioNivel::PedirComoInicio(DemostracionNivel::Semilla());
    else InicioNivel::PedirReinicio();
    RecargarEscena();
}

void UIManagerJuego::RecargarEscena() {
    // Needed again: InputRoutine switched the input back on at 0.5 s, and this runs at 0.7 s.
    _eventSystem->SetEnabled(false);
    // Cleared before the load, so that no event reaches listeners of the scene being left.
    _controladorEventos->EventosClear();
    _tweenIDSoGeneric->TweenKillAll(false);
    GetEngine().GetScenes().LoadAsync(gameObject().GetScene().Index());
}

void UIManagerJuego::Salir() {
    if (TransicionEscenas::TransicionEnCurso()) return;
    EstadoJuegos::EstadoJuego(Estado::EnPausa);
    _eventSystem->SetEnabled(false);
    FisicaPorScript();
    engine::LogEvent("leave");
    _controladorEventos->EventosClear();
    _tweenIDSoGeneric->TweenKillAll(false);
    // Also stops the routines of TransicionEscenas, so it must come before TransicionEntrada
    // below.
    Detener();
    // Leaving from the pause panel would otherwise carry scale 0 into the transition and the menu.
    GetEngine().GetTime().SetTimeScale(1.0f);
    LevelManagerSO::nivel = 0;
    if (auto* musica = AudioManagerSO::audioSourceMusicaFondo) {
        auto& tweens = *engine::TweenService::Of(gameObject());
        tweens.Volume(*musica, kVolumenMusicaMenu, {.duration = kFundidoMusica});
    }
    AudioManagerSO::AudiosUI(kSonidoAtras);
    TransicionEscenas::transicionEscenas->TransicionEntrada(_sceneIndex);
    if (AudioManagerSO::audioManagerSO) AudioManagerSO::audioManagerSO->CambiarMusica(0);
}
