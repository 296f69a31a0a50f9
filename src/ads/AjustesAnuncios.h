#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace engine {
class AssetReader;
}

// The rewarded advertising's settings: the placement every load asks for, and how the local
// advertisement (the one shown when no advertising network is built in) behaves. Settings, not
// code: the placement changes with the publisher's account, and scripts try the local
// advertisement fast, slow or failing.
class AjustesAnuncios : public engine::DataAsset {
public:
    std::string _idBloqueRecompensa;   // the rewarded ad-unit id
    float _segundosCarga = 0.5f;       // local: from a load to a ready advertisement
    float _segundosCuentaAtras = 5.0f; // local: shown for this long before the reward
    bool _cargasFallan = false;        // local: every load fails
    std::string _spriteTarjeta;        // local: the picture of the advertised game
    std::string _titulo;               // local: its name
    std::string _lema;                 // local: the line under it

    void Load(engine::AssetReader& reader) override;
    void Validate(std::vector<std::string>& problems) const override;
};
