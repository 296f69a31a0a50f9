/*
 * Places each balloon record on its instance and reports layout records whose kind number has no
 * asset.
 */
#include "level/PoolGlobosSO.h"

#include "platform/core/GameObject.h"

bool PoolGlobosSO::Colocar(Globos& globo, const PosicionesGlobos& registro, int) {
    GlobosSo* tipo = Tipo(registro.tipoDeGlobo);
    if (!tipo) return false;
    globo.transform().SetLocalPosition(registro.posicionesGlobos);
    // The kind is assigned before Entrada() and activation, so both run with the new one in place.
    globo.globosSo = tipo;
    globo.Entrada();
    globo.gameObject().SetActive(true);
    return true;
}

void PoolGlobosSO::ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const {
    ComprobarTipos(nivel.posicionesGlobos, "posicionesGlobos", &PosicionesGlobos::tipoDeGlobo, "tipoDeGlobo", faltas);
}
