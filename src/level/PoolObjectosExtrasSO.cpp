/*
 * Places the level's collectibles, leaving out those the saved progress marks as collected. The
 * record's index links everything: it picks the instance, the saved flag and the number the
 * collectible carries.
 */
#include "level/PoolObjectosExtrasSO.h"

#include "core/TipoDeJuego.h"
#include "persistence/Data3.h"
#include "persistence/Datos3Juegos.h"
#include "persistence/DatosSO.h"
#include "platform/core/GameObject.h"

namespace {

// The saved progress of the variant being played, or null before any was loaded.
const Data3* ProgresoGuardado() {
    if (!DatosSO::CargadoPrimeraVez(TipoDeJuego::TipoDeJuegoIndex())) return nullptr;
    return &DatosSO::Datos3Juegos().Data3();
}

}  // namespace

bool PoolObjectosExtrasSO::Coleccionado(const Data3& datos, int nivel, int i) {
    const auto& lista = datos.listaColeccionables;
    // The saved lists may be shorter than the layout: with 3 saved levels, nivel 3 counts as not
    // collected. The flags below get the same treatment.
    if (!lista || nivel < 0 || nivel >= static_cast<int>(lista->size())) return false;
    const auto& entrada = (*lista)[static_cast<size_t>(nivel)];
    if (!entrada || !entrada->coleccionables) return false;
    const auto& flags = *entrada->coleccionables;
    return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<size_t>(i)];
}

bool PoolObjectosExtrasSO::Colocar(ObjectosExtras& objecto, const PosicionesObjectosExtras& registro, int i) {
    const Data3* guardado = ProgresoGuardado();
    // A skipped record still uses up its slot: with record 0 collected, record 1 stays on instance
    // 1 and flag 1. It is also left out of the count of placed records.
    if (guardado && Coleccionado(*guardado, LevelManagerSO::nivel, i)) return false;  // stays off
    ObjectosExtrasSo* tipo = Tipo(registro.tipoDeObjectosExtras);
    if (!tipo) return false;
    objecto.transform().SetLocalPosition(registro.posicionesObjectosExtras);
    objecto.objectosExtrasSo = tipo;
    // Must be the same index that Coleccionado() tests.
    objecto.carameloColeccion = i;
    objecto.Entrada();
    objecto.gameObject().SetActive(true);
    return true;
}

void PoolObjectosExtrasSO::ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const {
    ComprobarTipos(nivel.posicionesObjectosExtras, "posicionesObjectosExtras",
                   &PosicionesObjectosExtras::tipoDeObjectosExtras, "tipoDeObjectosExtras", faltas);
}
