#include "content/EleccionJuegoProvisional.h"

#include "persistence/DatosSO.h"
#include "platform/core/Engine.h"
#include "platform/core/EventLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace content {

void EleccionJuegoProvisional::Accion() {
    TipoDeJuego::TipoDeJuegoSet(_tipoDeJuegoEnum);
    DatosSO::CargarDatos2Datos3();
    engine::LogEvent("transition", {{"to", _sceneIndex}});
    gameObject().GetScene().GetEngine().GetScenes().LoadAsync(_sceneIndex);
}

}  // namespace content
