/*
 * Sets up tanks from the level's records and empties them again when the pool is disabled.
 */
#include "level/PoolTanquesExplosivosSO.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

void PoolTanquesExplosivosSO::DisableObjects() {
    for (TanqueExplosivo* tanque : _objectos) {
        if (!tanque) continue;
        // Salida runs before the switch-off, and also for a tank that is already inactive.
        tanque->Salida();
        tanque->gameObject().SetActive(false);
    }
}

bool PoolTanquesExplosivosSO::Colocar(TanqueExplosivo& tanque, const PosicionesTanques& registro, int) {
    tanque.transform().SetLocalPosition(registro.posicionesTanques);
    tanque.transform().SetLocalEulerAngles({0, 0, registro.rotacionTanques});
    tanque._rb->SetKinematic(registro.isKinematic);
    // Pose and body type are set before Entrada and activation, so the tank appears already in
    // place.
    tanque.Entrada();
    tanque.gameObject().SetActive(true);
    return true;
}
