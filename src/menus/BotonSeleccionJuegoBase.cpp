/*
 * Connects the authored button to a handler that selects a game variant and leaves the scene.
 */
#include "menus/BotonSeleccionJuegoBase.h"

#include "audio/AudioManagerSO.h"
#include "core/TransicionEscenas.h"
#include "persistence/DatosSO.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void BotonSeleccionJuegoBase::Start() {
    _botonSeleccionJuego->AddListener(gameObject(), [this] { Accion(); });
}

void BotonSeleccionJuegoBase::Accion() {
    // Set before the load below, which fetches the records of the selected variant.
    TipoDeJuego::TipoDeJuegoSet(_tipoDeJuegoEnum);
    DatosSO::CargarDatos2Datos3();
    AudioManagerSO::AudiosUI(0);
    TransicionEscenas::transicionEscenas->TransicionEntrada(_sceneIndex);
}
