#include "level/PoolEnemigosSO.h"

#include "platform/core/GameObject.h"

void PoolEnemigosSO::DisableObjects() {
    for (Enemy* enemigo : _objectos) {
        if (!enemigo) continue;
        enemigo->DesactivarComponentes();
        enemigo->gameObject().SetActive(false);
    }
}

bool PoolEnemigosSO::Colocar(Enemy& enemigo, const PosicionesEnemigos& registro, int i) {
    TiposDeEnemigosSo* tipo = Tipo(registro.tipoDeEnemigo);
    if (!tipo) return false;
    enemigo.indice = i;  // the enemy's events name its record
    // The position is set relative to the current parent (the scene root for an enemy defeated
    // since its last placing), then the enemy is re-attached keeping its world placement: with
    // the pool's parent at the origin, both cases land where the layout says.
    engine::Transform& t = *enemigo._transform;
    t.SetLocalPosition(registro.posicionesEnemigos);
    t.SetLocalScale(registro.sizeEnemigos);
    enemigo.tiposDeEnemigosSo = tipo;
    t.SetParent(_respawn, true);
    enemigo.Entrada();
    enemigo.gameObject().SetActive(true);
    enemigo.ActivarAnimator();
    return true;
}

void PoolEnemigosSO::ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const {
    ComprobarTipos(nivel.posicionesEnemigos, "posicionesEnemigos", &PosicionesEnemigos::tipoDeEnemigo, "tipoDeEnemigo",
                   faltas);
}
