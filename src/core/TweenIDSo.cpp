/*
 * Loads and checks a tween group, and hands its ids to the tween service as the ones a kill-all
 * spares.
 */
#include "core/TweenIDSo.h"

#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenService.h"

void IDS::Load(engine::AssetReader& reader) {
    reader.Optional("nombre", nombre);
    reader.Field("id", id);
}

void TweenIDSo::Load(engine::AssetReader& reader) {
    reader.Optional("nombre", nombre);
    reader.Optional("IDs", IDs);
    spare_.reserve(IDs.size());
}

void TweenIDSo::Validate(std::vector<std::string>& problems) const {
    for (std::size_t i = 0; i < IDs.size(); ++i) {
        // Id 0 means "no id": listing it would spare nothing, which is never what was meant.
        if (IDs[i].id == 0) problems.push_back("IDs[" + std::to_string(i) + "].id: 0 is no tween id");
    }
}

int TweenIDSo::TweenKillAll(bool complete) {
    // Without an engine there is no service to ask, so both cases return 0.
    auto* tweens = GetEngine() ? engine::TweenService::Of(*GetEngine()) : nullptr;
    if (!tweens) return 0;
    // Clearing keeps the capacity reserved in Load; entries with ids 3 and 7 refill it as {3, 7}.
    spare_.clear();
    for (const IDS& entry : IDs) spare_.push_back(entry.id);
    return tweens->KillAll(complete, spare_);
}
