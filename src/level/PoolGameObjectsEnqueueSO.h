#pragma once

#include "level/PoolArrayGenericSO.h"
#include "platform/core/GameObject.h"

// A rotating pool of bare scene objects: the user takes the object at `_index`, places and
// configures it, then advances the index itself.
class PoolGameObjectsEnqueueSO : public PoolArrayGenericSO<engine::GameObject> {
public:
    int _index = 0;  // the slot handed out next, 0 .. length - 1

    // Builds the instances, all inactive, and starts from slot 0.
    void Init() {
        _index = 0;
        CrearInstancias();
    }
    // Drops every reference; nothing is destroyed.
    void ClearObjectos() {
        _index = 0;
        OlvidarInstancias();
    }
};
