#include "level/PoolAguaSO.h"

#include "level/PoolSplineShapesSO.h"
#include "platform/core/GameObject.h"

void PoolAguaSO::Load(engine::AssetReader& r) {
    PoolNivelSO::Load(r);
    r.Optional("_formasTerreno", _formasTerreno);
}

void PoolAguaSO::IStart() {
    PoolNivelSO::IStart();
    // The ponds' positions are world positions at the terrain's resting height 0, so they keep
    // their local ones under the terrain's parent.
    if (_respawn && _formasTerreno && _formasTerreno->_respawn) _respawn->SetParent(_formasTerreno->_respawn, false);
}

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
