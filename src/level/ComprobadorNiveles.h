#pragma once

#include <vector>

#include "platform/assets/AssetError.h"

namespace engine {
class AssetDatabase;
}

class LevelManagerSO;

// The content check of one level catalogue: the faults that the builders trust not to be there
// (see the Validate of each asset and IComprobarNiveles), one AssetError per fault, each naming
// the file and the field. Shared entries (a layout or scenery listed twice, a kind used by
// several pools) are reported once.
class ComprobadorNiveles {
public:
    // `rosterInstancias`: how many characters the variant's roster holds; a level that lists
    // more is a fault. Negative: not checked.
    static std::vector<engine::AssetError> Comprobar(const engine::AssetDatabase& assets, const LevelManagerSO& catalogo,
                                                     int rosterInstancias);
};
