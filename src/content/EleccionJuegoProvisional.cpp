#include "content/EleccionJuegoProvisional.h"

#include "core/TransicionEscenas.h"
#include "persistence/DatosSO.h"

namespace content {

void EleccionJuegoProvisional::Accion() {
    TipoDeJuego::TipoDeJuegoSet(_tipoDeJuegoEnum);
    DatosSO::CargarDatos2Datos3();
    // The level index is still 0 here: nothing has chosen a level in this run's first scene.
    TransicionEscenas::transicionEscenas->TransicionEntrada(_sceneIndex);
}

}  // namespace content
