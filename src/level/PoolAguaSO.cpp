#include "level/PoolAguaSO.h"

#include "platform/core/GameObject.h"

bool PoolAguaSO::Colocar(Agua& agua, const PosicionesAgua& registro, int) {
    const engine::SplineProfile* perfil = Tipo(registro.tipoDeAgua);
    const NivelesSo* nivel = NivelActual();
    if (!perfil || !nivel) return false;
    // Shaped before it is switched on, so the sensor enters the world once, at its size.
    agua.Colocar(registro.rect, perfil, nivel->edgeCollider2DPoints);
    agua.gameObject().SetActive(true);
    return true;
}

void PoolAguaSO::ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const {
    ComprobarTipos(nivel.posicionesAgua, "posicionesAgua", &PosicionesAgua::tipoDeAgua, "tipoDeAgua", faltas);
}
