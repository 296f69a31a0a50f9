#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {
class AssetReader;
}

// One lasting tween of a group: a label for the editor and the id the tween was given.
struct IDS {
    std::string nombre;
    int id = 0;

    void Load(engine::AssetReader& reader);
};

// A tween group: the ids of the lasting tweens that must survive a kill-all (HUD slides,
// counter pops, the camera shake). Before a scene change, a restart or the result panel the
// game kills every running tween except those listed here; tweens without an id always go.
class TweenIDSo : public engine::DataAsset {
public:
    std::string nombre;    // what the group is for
    std::vector<IDS> IDs;  // authored, in order

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;

    // Kills every running tween whose id is not in the group; with `complete` the killed ones
    // jump to their end first. Needs the engine's tween service (does nothing without one).
    // Returns how many tweens and sequences were killed.
    int TweenKillAll(bool complete);
    // The same, completing the killed tweens.
    int TweenKillAll() { return TweenKillAll(true); }

private:
    // The ids handed to the engine, rebuilt in place at each kill-all so that a group changed
    // in code is honoured; its capacity stays, so no kill-all allocates after the first.
    std::vector<int> spare_;
};
