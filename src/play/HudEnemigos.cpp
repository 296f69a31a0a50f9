/*
 * Shows how many enemies are left and dresses the icon beside the number. Start(), Next() and
 * IReset() all reload the count from the current level's layout and then refresh the icon, while
 * RestarEnemigos() lowers the count and replays the pulse. The icon is redone only when the level
 * belongs to another map than the one last dressed.
 */
#include "play/HudEnemigos.h"
#include "core/TweenIds.h"

#include <algorithm>
#include <string>

#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/TiposDeEnemigosSo.h"
#include "menus/MenuUIMapasSO.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void HudEnemigos::Start() {
    auto& tweens = *engine::TweenService::Of(gameObject());
    _tweenEnemigosTextos = tweens.Scale(_textoCantidadEnemigos->transform(), 1.2f,
                                        {.duration = 0.1f,
                                         .loops = 2,
                                         .loopType = engine::LoopType::Yoyo,
                                         .id = TweenIds::kPulsoEnemigos,
                                         .autoKill = false,
                                         .paused = true});
    CantidadRestanteEnemigos();
}

void HudEnemigos::CantidadRestanteEnemigos() {
    // A failed cast or a missing level gives a count of 0 rather than an error.
    const auto* catalogo = dynamic_cast<const LevelManagerSO*>(DatosSO::Datos3Juegos().LevelManagerSO());
    const NivelesSo* nivel = catalogo ? catalogo->NivelActual() : nullptr;
    _cantidadRestantesEnemigos = nivel ? static_cast<int>(nivel->posicionesEnemigos.size()) : 0;
    Mostrar();
    IconoDelMapa();
}

namespace {

void Vestir(engine::Image* imagen, const engine::Sprite* sprite) {
    if (!imagen) return;
    imagen->SetSprite(sprite);
    imagen->gameObject().SetActive(sprite != nullptr);
}

}  // namespace

void HudEnemigos::IconoDelMapa() {
    const int mapa = LevelManagerSO::Mapa(LevelManagerSO::nivel);
    if (mapa == _mapaIcono || !_menuUIMapasSO || !_imagenEnemigo) return;
    const TiposDeEnemigosSo* enemigo = _menuUIMapasSO->Enemigo(mapa);
    // Entry 0 is the body and entry 1 the eyes. Only the body is required; null eyes just hide
    // their image.
    if (!enemigo || enemigo->spriteEnemigos.size() < 2 || !enemigo->spriteEnemigos[0]) return;
    // Remembered only once the enemy's data has proved usable; after an early return the next
    // reload tries again.
    _mapaIcono = mapa;
    const engine::Sprite* cuerpo = enemigo->spriteEnemigos[0];
    _imagenEnemigo->SetSprite(cuerpo);
    // An image without a picture is a white square: one the kind lacks is hidden instead.
    Vestir(_imagenOjos, enemigo->spriteEnemigos[1]);
    Vestir(_imagenRamo, enemigo->spriteRamo);
    if (!_imagenRamo || !enemigo->spriteRamo) return;
    auto* icono = _imagenEnemigo->gameObject().GetComponent<engine::RectTransform>();
    auto* ramo = _imagenRamo->gameObject().GetComponent<engine::RectTransform>();
    // The negated test below also rejects a NaN size, and a zero side never reaches the division.
    const float lado = std::max(cuerpo->Size().x, cuerpo->Size().y);
    if (!icono || !ramo || !(lado > 0.0f)) return;
    // The body fills the icon's square, so a world unit of the enemy is this many canvas units.
    const float escala = std::min(icono->Width(), icono->Height()) / lado;
    ramo->SetAnchoredPosition({enemigo->posicionRamo.x * escala, enemigo->posicionRamo.y * escala});
    ramo->SetSizeDelta({enemigo->spriteRamo->Size().x * escala, enemigo->spriteRamo->Size().y * escala});
}

// Must run exactly once per defeat, as the count is not clamped at zero. Restart() begins the
// pulse anew even if the previous one is still playing.
void HudEnemigos::RestarEnemigos() {
    --_cantidadRestantesEnemigos;
    Mostrar();
    _tweenEnemigosTextos.Restart();
}

void HudEnemigos::Mostrar() { _textoCantidadEnemigos->SetText(std::to_string(_cantidadRestantesEnemigos)); }
