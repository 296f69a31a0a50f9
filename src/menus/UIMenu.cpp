/*
 * Slides the menu's two side panels and its top bar in from outside the screen, and handles the
 * back button and interface sounds. Awake sets the hidden starting positions and Start tweens them
 * to 0, so the two must run in that order.
 */
#include "menus/UIMenu.h"

#include "audio/AudioManagerSO.h"
#include "core/TransicionEscenas.h"
#include "core/TweenIDSo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr int kEscenaSeleccion = 0;  // the choice of game is always scene 0
}

void UIMenu::Awake() {
    // Shifted by its own width, with y kept: a panel 300 wide starts at x = 300, its left-hand
    // partner at minus its width.
    _panelDerecha->SetAnchoredPosition({_panelDerecha->Width(), _panelDerecha->AnchoredPosition().y});
    _panelIzquierda->SetAnchoredPosition({-_panelIzquierda->Width(), _panelIzquierda->AnchoredPosition().y});
    // Moved up by its width, longer than its height: out of sight above the top edge.
    _monedasYDiamantes->SetAnchoredPosition({0.0f, _monedasYDiamantes->Width()});
}

void UIMenu::Start() {
    auto* tweens = engine::TweenService::Of(gameObject());
    if (!tweens) return;
    tweens->AnchorPosX(*_panelDerecha, 0.0f, {.duration = kTiempoEntrada});
    tweens->AnchorPosX(*_panelIzquierda, 0.0f, {.duration = kTiempoEntrada});
    tweens->AnchorPosY(*_monedasYDiamantes, 0.0f, {.duration = kTiempoEntrada});
}

void UIMenu::BotonAtras() {
    // Stops running tweens before the transition begins its own work.
    if (_tweenIDSo) _tweenIDSo->TweenKillAll(false);
    AudioManagerSO::AudiosUI(1);
    TransicionEscenas::transicionEscenas->TransicionEntrada(kEscenaSeleccion);
}

void UIMenu::AudioUI(int tipo) { AudioManagerSO::AudiosUI(tipo); }
