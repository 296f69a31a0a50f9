#include "content/LevelAssets.h"

#include "level/BloquesSo.h"
#include "level/FondosSpritesSO.h"
#include "level/GlobosSo.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/ObjectosExtrasSo.h"
#include "level/PoolGameObjectsGenericSO.h"
#include "level/PoolParticulasSo.h"
#include "level/TiposDeEnemigosSo.h"
#include "level/TiposDeGrassInteractive.h"
#include "platform/assets/AssetDatabase.h"

namespace content {

void RegisterLevelAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<LevelManagerSO>("LevelManagerSO");
    assets.RegisterType<FondosSpritesSO>("FondosSpritesSO");
    assets.RegisterType<NivelesSo>("NivelesSo");
    assets.RegisterType<BloquesSo>("BloquesSo");
    assets.RegisterType<GlobosSo>("GlobosSo");
    assets.RegisterType<ObjectosExtrasSo>("ObjectosExtrasSo");
    assets.RegisterType<TiposDeEnemigosSo>("TiposDeEnemigosSo");
    assets.RegisterType<TiposDeGrassInteractive>("TiposDeGrassInteractive");
    assets.RegisterType<PoolGameObjectsGenericSO>("PoolGameObjectsGenericSO");
    assets.RegisterType<PoolParticulasSo>("PoolParticulasSo");
}

}  // namespace content
