#include "actors/PoolHondaSO.h"

#include "level/NivelesSo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void PoolHondaSO::IStart() {
    // One slingshot at the scene root: no parent, and it is live at once (it publishes itself
    // as it is created).
    if (!_prefap) {
        engine::ReportError("pool", Name(), "no template (_prefap)");
        return;
    }
    GetEngine()->Instantiate(*_prefap);
    _objecto = Honda::honda;
    ActualizarPosicion();
}

void PoolHondaSO::ActualizarPosicion() {
    const NivelesSo* nivel = NivelActual();
    if (!nivel) return;
    _objecto->_transformPadre->SetPosition(nivel->posicionHonda);
    _objecto->ActualizarPosicionAnchor();
    ResetearValores();
}

void PoolHondaSO::ResetearValores() {
    Honda::isPickable = false;
    Honda::usingHonda = false;
    _objecto->ActivateLaser(false);
    _objecto->ForceMax(_objecto->LevelHondaForce()[static_cast<size_t>(Honda::NivelHonda() - 1)]);
}

void PoolHondaSO::ButtonNext() {
    Honda::isPickable = false;
    Honda::usingHonda = false;
}
