/*
 * Turns the current slot into a pointer, giving null for an index outside the array.
 */
#include "level/PoolGameObjectsGenericSO.h"

engine::GameObject* PoolGameObjectsGenericSO::GetGameObject() const {
    if (_index < 0 || _index >= static_cast<int>(_objectos.size())) return nullptr;
    return _objectos[static_cast<size_t>(_index)];
}
