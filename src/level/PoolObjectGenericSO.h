#pragma once

#include "level/BaseGeneric.h"

// The single-object pool: exactly one instance, made at scene start.
template <class T>
class PoolObjectGenericSO : public BaseGeneric<T> {
public:
    T* _objecto = nullptr;  // the instance, or none before Init and after ClearObjecto

    // Creates the parent (at the world origin) when asked to, clones the template under it and
    // keeps the clone deactivated.
    void Init() {
        this->CrearParent();
        _objecto = this->Clonar();
    }
    T* GetComponent() const { return _objecto; }
    engine::GameObject* GetGameObject() const { return _objecto ? &GameObjectOf(*_objecto) : nullptr; }
    // Drops the references; nothing is destroyed.
    void ClearObjecto() {
        this->_respawn = nullptr;
        _objecto = nullptr;
    }
};
