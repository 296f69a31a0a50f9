#pragma once

#include <string>

namespace engine {
class AssetReader;
class DataAsset;
class Sprite;
}  // namespace engine

// One mission kind: what is counted (a block kind, a balloon kind, the explosive tank) and how
// a counted object proves it reports for this kind (its ID equals `id`).
struct MisionesRequisitos {
    engine::DataAsset* objecto = nullptr;  // the counted kind; may be absent for the tank template
    const engine::Sprite* spriteRequisito = nullptr;
    int id = 0;
    std::string textoTituloRequisito;

    void Load(engine::AssetReader& r);
};
