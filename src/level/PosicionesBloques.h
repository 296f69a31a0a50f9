#pragma once

#include "platform/assets/AssetReader.h"
#include "platform/core/Vector3.h"

// One block of a level layout.
struct PosicionesBloques {
    engine::Vector3 posicionesBloques{};  // local position under the block pool's parent
    float rotacionesObjectosZ = 0.0f;      // degrees about z
    // Pins the block: its friction joint holds it to the world. The body stays dynamic.
    // Ignored for static kinds.
    bool isKinematic = false;
    int tipoDeBloque = 0;  // index into the block pool's kinds
    // For a free block (neither pinned nor tied): the joint resists rotation only.
    bool congelarRotacionZ = false;
    // Block record of the same level this block is tied to by its friction joint; negative: none.
    int hingeFrictionRigibodyBloque = -1;

    void Load(engine::AssetReader& r) {
        r.Field("posicionesBloques", posicionesBloques);
        r.Optional("rotacionesObjectosZ", rotacionesObjectosZ);
        r.Optional("isKinematic", isKinematic);
        r.Field("tipoDeBloque", tipoDeBloque);
        r.Optional("congelarRotacionZ", congelarRotacionZ);
        r.Optional("hingeFrictionRigibodyBloque", hingeFrictionRigibodyBloque);
    }
};
