#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector3.h"

// One explosive tank of a level layout.
struct PosicionesTanques {
    engine::Vector3 posicionesTanques{};  // local position under the tank pool's parent
    float rotacionTanques = 0.0f;         // degrees about z
    bool isKinematic = false;             // the tank's body is kinematic (fixed in place)

    void Load(engine::AssetReader& r) {
        r.Field("posicionesTanques", posicionesTanques);
        r.Optional("rotacionTanques", rotacionTanques);
        r.Optional("isKinematic", isKinematic);
    }
};
