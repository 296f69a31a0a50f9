#pragma once

#include "level/PoolArrayGenericSO.h"
#include "platform/core/Vector2.h"

// A rotating pool of components: the instance at `_index` is handed out next, and when every
// instance is out the oldest one is taken again, wherever it is and whatever it is doing.
template <class T>
class PoolObjectsEnqueueSO : public PoolArrayGenericSO<T> {
public:
    int _index = 0;  // the slot handed out next, 0 .. length - 1

    // Builds the instances, all inactive, and starts handing out from slot 0.
    void Init() {
        _index = 0;
        this->CrearInstancias();
    }

    // Hands out the instance at `_index`: local position (x, y, 0), active, then `_index`
    // advances. Null (and nothing changes) when the pool holds no instance.
    T* Enqueue(engine::Vector2 posicion) {
        T* instance = Actual();
        if (!instance) return nullptr;
        engine::GameObject& object = GameObjectOf(*instance);
        object.transform().SetLocalPosition({posicion.x, posicion.y, 0.0f});
        Reactivar(object);
        EnqueueIndex();
        return instance;
    }

    // Drops every reference; nothing is destroyed (the scene owns the instances).
    void ClearObjectos() {
        _index = 0;
        this->OlvidarInstancias();
    }

protected:
    T* Actual() const {
        if (_index < 0 || _index >= static_cast<int>(this->_objectos.size())) return nullptr;
        return this->_objectos[static_cast<size_t>(_index)];
    }
    void EnqueueIndex() { _index = this->Siguiente(_index); }

    // Activates the object; one that is still out is switched off first, so that its enable
    // hook runs again and whatever it plays on activation (a burst) starts over.
    static void Reactivar(engine::GameObject& object) {
        if (object.ActiveSelf()) object.SetActive(false);
        object.SetActive(true);
    }
};
