/*
 * Ties type names to asset classes in the database, and turns the faults that some of those assets
 * find in themselves into one flat list of errors.
 */
#include "content/PlayAssets.h"

#include <string>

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

std::vector<engine::AssetError> CheckPlayAssets(const engine::AssetDatabase& assets) {
    std::vector<engine::AssetError> errors;
    assets.ForEach([&](const engine::DataAsset& asset) {
        // ScoreSO and HudCoinsSO assets are skipped here although they are registered above. A new
        // type that needs checking must be added to this condition.
        if (!dynamic_cast<const PaseDeBatallaSo*>(&asset) && !dynamic_cast<const MisionesSo*>(&asset) &&
            !dynamic_cast<const MisionesJuegosSO*>(&asset))
            return;
        std::vector<std::string> problems;
        asset.Validate(problems);
        // An asset with no problems adds nothing; one with several adds an error for each, all
        // under its file.
        for (auto& p : problems) errors.push_back({asset.File(), "", std::move(p)});
    });
    return errors;
}

}  // namespace content
