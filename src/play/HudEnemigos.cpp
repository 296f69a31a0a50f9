#include "play/HudEnemigos.h"
#include "core/TweenIds.h"

#include <string>

#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenService.h"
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
    const auto* catalogo = dynamic_cast<const LevelManagerSO*>(DatosSO::Datos3Juegos().LevelManagerSO());
    const NivelesSo* nivel = catalogo ? catalogo->NivelActual() : nullptr;
    _cantidadRestantesEnemigos = nivel ? static_cast<int>(nivel->posicionesEnemigos.size()) : 0;
    Mostrar();
}

void HudEnemigos::RestarEnemigos() {
    --_cantidadRestantesEnemigos;
    Mostrar();
    _tweenEnemigosTextos.Restart();
}

void HudEnemigos::Mostrar() { _textoCantidadEnemigos->SetText(std::to_string(_cantidadRestantesEnemigos)); }
