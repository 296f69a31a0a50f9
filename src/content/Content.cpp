#include "content/Content.h"

#include "content/PlaceholderPainter.h"
#include "content/CoreAssets.h"
#include "content/PlaceholderScene.h"
#include "content/SceneIndices.h"
#include "content/SeleccionJuegoScene.h"
#include "core/TipoDeJuego.h"
#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"

namespace content {

void Register(engine::Engine& engine, engine::Window& window) {
    engine.AddService<engine::TweenService>(engine.GetTime(), engine.Def().seed);
    engine.AddService<PlaceholderPainter>(window, engine.GetInput());
    RegisterCoreAssets(engine.GetAssets());
    engine.GetScenes().Register(kEscenaSeleccionJuego, "SeleccionJuego", BuildSeleccionJuegoScene);
    engine.GetScenes().Register(kEscenaJuego, "Juego", BuildJuegoProvisionalScene);
}

void ApplyStartChoice(engine::Engine& engine, int variant, int level) {
    // As a game button does: the variant first, then its records.
    if (variant >= 0) {
        TipoDeJuego::TipoDeJuegoSet(static_cast<TipoDeJuegoEnum>(variant));
        DatosSO::CargarDatos2Datos3();
    }
}

}  // namespace content
