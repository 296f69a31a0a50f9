/*
 * Ties C++ asset classes to the text names that stand for them in data, by handing one pair after
 * another to the asset database it is given. It keeps no state of its own, and class and string
 * are spelled alike in each pair.
 */
#include "content/LevelAssets.h"

#include "actors/ShadersMaterials.h"
#include "level/BloquesSo.h"
#include "level/FondosSpritesSO.h"
#include "level/GlobosSo.h"
#include "level/LevelGeneratorRecord.h"
#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/ObjectPoolingSo.h"
#include "level/ObjectosExtrasSo.h"
#include "level/PoolAguaSO.h"
#include "level/PoolBloquesSO.h"
#include "level/PoolEdgeColliders2DSO.h"
#include "level/PoolEnemigosSO.h"
#include "level/PoolGameObjectsGenericSO.h"
#include "level/PoolGlobosSO.h"
#include "level/PoolGrassInteractiveSO.h"
#include "level/PoolLimitesSO.h"
#include "level/PoolObjectosExtrasSO.h"
#include "level/PoolParticulasSo.h"
#include "level/PoolSplineShapesSO.h"
#include "level/PoolTanquesExplosivosSO.h"
#include "level/TiposDeEnemigosSo.h"
#include "level/TiposDeGrassInteractive.h"
#include "platform/assets/AssetDatabase.h"

namespace content {

// The string, not the C++ class name, is what an asset file has to match, so a changed string
// orphans the files that still give the old one. A new asset class needs its own line here and its
// header included above.
void RegisterLevelAssets(engine::AssetDatabase& assets) {
    // Type name and asset path are separate things: BuildGameplayScene asks for this class at the
    // variant's path ending in "/LevelManagerSO", which only happens to read the same.
    assets.RegisterType<LevelManagerSO>("LevelManagerSO");
    assets.RegisterType<FondosSpritesSO>("FondosSpritesSO");
    assets.RegisterType<NivelesSo>("NivelesSo");
    assets.RegisterType<BloquesSo>("BloquesSo");
    assets.RegisterType<GlobosSo>("GlobosSo");
    assets.RegisterType<ObjectosExtrasSo>("ObjectosExtrasSo");
    assets.RegisterType<TiposDeEnemigosSo>("TiposDeEnemigosSo");
    assets.RegisterType<TiposDeGrassInteractive>("TiposDeGrassInteractive");
    assets.RegisterType<PoolGameObjectsGenericSO>("PoolGameObjectsGenericSO");
    // Here the two names do differ: the level templates fetch this type from an asset called
    // "PoolParticulasSoJuego".
    assets.RegisterType<PoolParticulasSo>("PoolParticulasSo");
    assets.RegisterType<PoolBloquesSO>("PoolBloquesSO");
    assets.RegisterType<PoolEnemigosSO>("PoolEnemigosSO");
    assets.RegisterType<PoolGlobosSO>("PoolGlobosSO");
    assets.RegisterType<PoolTanquesExplosivosSO>("PoolTanquesExplosivosSO");
    assets.RegisterType<PoolObjectosExtrasSO>("PoolObjectosExtrasSO");
    assets.RegisterType<PoolGrassInteractiveSO>("PoolGrassInteractiveSO");
    assets.RegisterType<PoolEdgeColliders2DSO>("PoolEdgeColliders2DSO");
    assets.RegisterType<PoolSplineShapesSO>("PoolSplineShapesSO");
    assets.RegisterType<PoolLimitesSO>("PoolLimitesSO");
    assets.RegisterType<PoolAguaSO>("PoolAguaSO");
    assets.RegisterType<ObjectPoolingSo>("ObjectPoolingSo");
    assets.RegisterType<ShadersMaterials>("ShadersMaterials");
    assets.RegisterType<LevelGeneratorRecord>("LevelGeneratorRecord");
}

}  // namespace content
