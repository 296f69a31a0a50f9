/*
 * Binds each C++ asset class to the string that selects it, so renaming a class must leave its
 * string unchanged.
 */
#include "content/PlayAssets.h"

#include "platform/assets/AssetDatabase.h"
#include "play/HudCoinsSO.h"
#include "play/ScoreSO.h"
#include "progression/MisionesSo.h"

namespace content {

void RegisterPlayAssets(engine::AssetDatabase& assets) {
    assets.RegisterType<ScoreSO>("ScoreSO");
    assets.RegisterType<HudCoinsSO>("HudCoinsSO");
    assets.RegisterType<MisionesSo>("MisionesSo");
}

}  // namespace content
