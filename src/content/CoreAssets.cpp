/*
 * Binds type names to the C++ classes behind them, which has to happen before the data assets
 * load.
 */
#include "content/CoreAssets.h"

#include "core/ConfiguracionSo.h"
#include "core/EventosJuegosSO.h"
#include "core/TweenIDSo.h"
#include "persistence/Datos2Juegos.h"
#include "persistence/Datos3Juegos.h"
#include "persistence/DatosSO.h"
#include "platform/assets/AssetDatabase.h"

namespace content {

void RegisterCoreAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<ConfiguracionSo>("ConfiguracionSo");
    assets.RegisterType<EventosJuegosSO>("EventosJuegosSO");
    // One registration serves several assets: the gameplay HUD fetches both "TweenIDSoNivel" and
    // "TweenIDSoGeneric" as this type.
    assets.RegisterType<TweenIDSo>("TweenIDSo");
    assets.RegisterType<DatosSO>("DatosSO");
    assets.RegisterType<Datos2Juegos>("Datos2Juegos");
    assets.RegisterType<Datos3Juegos>("Datos3Juegos");
}

}  // namespace content
