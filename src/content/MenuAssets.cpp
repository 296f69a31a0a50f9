/*
 * Registers the menus' two asset types and, once the content is loaded, measures it to check the
 * number texts against it. The two helpers scan the whole database for the largest sizes in use,
 * and CheckMenuAssets passes those to ContenedorDatos as its requirements. The problem texts that
 * come back become AssetErrors that carry the name of the asset's file.
 */
#include "content/MenuAssets.h"

#include <algorithm>
#include <string>

#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "menus/AjustesPrivacidad.h"
#include "menus/ContenedorDatos.h"
#include "persistence/IBattlePassLength.h"
#include "platform/assets/AssetDatabase.h"
#include "progression/Cantidades.h"

namespace content {
namespace {

// The most collectibles any level of any loaded catalogue places.
int MaxColeccionablesCatalogos(const engine::AssetDatabase& assets) {
    int maximo = 0;
    assets.ForEach([&](const engine::DataAsset& asset) {
        // The scan meets assets of mixed types; the cast gives null for those that are not levels,
        // and they are skipped. Levels with 3, 8 and 5 positions give 8.
        if (const auto* nivel = dynamic_cast<const NivelesSo*>(&asset))
            maximo = std::max(maximo, static_cast<int>(nivel->posicionesObjectosExtras.size()));
    });
    return maximo;
}

// The longest battle pass of the loaded games (0 before any game has one).
int LargoPaseCatalogos(const engine::AssetDatabase& assets) {
    int maximo = 0;
    assets.ForEach([&](const engine::DataAsset& asset) {
        // Asked through the interface, so a pass counts whatever its concrete class.
        if (const auto* pase = dynamic_cast<const IBattlePassLength*>(&asset))
            maximo = std::max(maximo, pase->LengthListaPaseDeBatallaGratis());
    });
    return maximo;
}

}  // namespace

void RegisterMenuAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<ContenedorDatos>("ContenedorDatos");
    assets.RegisterType<AjustesPrivacidad>("AjustesPrivacidad");
}

std::vector<engine::AssetError> CheckMenuAssets(const engine::AssetDatabase& assets) {
    const auto* contenedor = assets.Get<ContenedorDatos>("ContenedorDatos");
    // Returning here also leaves the privacy pages unchecked until this asset exists.
    if (!contenedor) return {{"ContenedorDatos.json", "", "missing: the menus' number texts"}};
    ContenedorDatos::Requisitos requisitos;
    requisitos.nivelesPorMapa = LevelManagerSO::kNivelesPorMapa;
    requisitos.largoPase = LargoPaseCatalogos(assets);
    requisitos.cantidades = static_cast<int>(kCantidades.size());
    requisitos.maxColeccionables = MaxColeccionablesCatalogos(assets);
    std::vector<std::string> problems;
    contenedor->Validate(problems);
    contenedor->Validar(requisitos, problems);
    std::vector<engine::AssetError> errors;
    // Absent privacy settings are not reported. Their messages stay in a separate list because
    // each error names its own file.
    if (const auto* ajustes = assets.Get<AjustesPrivacidad>("AjustesPrivacidad")) {
        std::vector<std::string> enlaces;
        ajustes->Validate(enlaces);
        for (auto& p : enlaces) errors.push_back({ajustes->File(), "", std::move(p)});
    }
    for (auto& p : problems) errors.push_back({contenedor->File(), "", std::move(p)});
    return errors;
}

}  // namespace content
