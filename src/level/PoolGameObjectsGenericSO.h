#pragma once

#include "level/PoolGameObjectsEnqueueSO.h"

// The pool of plain scene objects (ability bombs, projectiles). A user works in this order:
// GetGameObject(), set its local position, activate it, GetGameObjectComponent<T>() and
// configure or launch it, then EnqueueIndex().
class PoolGameObjectsGenericSO : public PoolGameObjectsEnqueueSO {
public:
    // The instance at `_index`, without advancing; null when the pool holds none.
    engine::GameObject* GetGameObject() const;
    // The T component of the instance at `_index`, without advancing; null when absent.
    template <class T>
    T* GetGameObjectComponent() const {
        engine::GameObject* object = GetGameObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The next slot, wrapping to 0 at the end of the array.
    void EnqueueIndex() { _index = Siguiente(_index); }

    // Event fan-out: build at scene start, forget at scene end, switch everything off.
    void IStart() { Init(); }
    void Clear() { ClearObjectos(); }
    void DisableObjects() { DisablesGameObjects(); }
};
