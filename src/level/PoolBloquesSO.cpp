/*
 * Places the level's blocks and sets their friction joints. For each record, Colocar looks up the
 * kind, moves and configures the instance, and only then activates it; DisableObjects undoes this
 * before a rebuild.
 */
#include "level/PoolBloquesSO.h"

#include "level/JuntaBloque.h"
#include "platform/physics/FrictionJoint2D.h"

void PoolBloquesSO::DisableObjects() {
    for (Bloques* bloque : _objectos) {
        if (!bloque) continue;
        bloque->Salida();
        bloque->gameObject().SetActive(false);
    }
}

bool PoolBloquesSO::Colocar(Bloques& bloque, const PosicionesBloques& registro, int i) {
    BloquesSo* tipo = Tipo(registro.tipoDeBloque);
    // A record whose kind can't be found leaves the block untouched and inactive if it was so
    // before.
    if (!tipo) return false;
    bloque.transform().SetLocalPosition(registro.posicionesBloques);
    bloque.transform().SetLocalEulerAngles({0, 0, registro.rotacionesObjectosZ});
    bloque.bloquesSo = tipo;
    bloque.indice = i;  // the block's events name its record
    // The joint is set while a block coming from DisableObjects is still inactive, so it is ready
    // on activation.
    ConfigurarJunta(bloque, registro, *tipo);
    bloque.gameObject().SetActive(true);
    bloque.Entrada();
    return true;
}

void PoolBloquesSO::ConfigurarJunta(Bloques& bloque, const PosicionesBloques& registro, const BloquesSo& tipo) {
    const JuntaBloque junta = JuntaBloque::Para(registro, tipo.estadoBloque);
    engine::FrictionJoint2D& joint = *bloque.frictionJoint2D;
    joint.SetEnabled(junta.enabled);
    // A free or static block skips this and keeps its old limits, which is harmless to read back
    // because its joint is disabled.
    if (junta.fijarLimites) {
        joint.SetMaxForce(junta.maxForce);
        joint.SetMaxTorque(junta.maxTorque);
    }
    // The tie is by instance, so it holds whatever the order of the records.
    Bloques* otro = junta.connectedBloque >= 0 ? At(junta.connectedBloque) : nullptr;
    // Null is set explicitly, so a reused block loses the tie of its previous level.
    joint.SetConnectedBody(otro ? otro->rb : nullptr);
}

void PoolBloquesSO::ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const {
    ComprobarTipos(nivel.posicionesBloques, "posicionesBloques", &PosicionesBloques::tipoDeBloque, "tipoDeBloque",
                   faltas);
}
