#include "content/PlayAssets.h"

#include "platform/assets/AssetDatabase.h"
#include "play/HudCoinsSO.h"
#include "play/ScoreSO.h"
#include "progression/MisionesJuegosSO.h"
#include "progression/MisionesSo.h"
#include "progression/PaseDeBatallaSo.h"

namespace content {

void RegisterPlayAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<ScoreSO>("ScoreSO");
    assets.RegisterType<HudCoinsSO>("HudCoinsSO");
    assets.RegisterType<MisionesSo>("MisionesSo");
    assets.RegisterType<MisionesJuegosSO>("MisionesJuegosSO");
    assets.RegisterType<PaseDeBatallaSo>("PaseDeBatallaSo");
}

}  // namespace content
