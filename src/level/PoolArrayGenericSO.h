#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "level/BaseGeneric.h"

// A rotating pool's fixed array of instances: `_cantidadInstancias` clones made at scene start,
// all deactivated, handed out in turn by the derived pools.
template <class T>
class PoolArrayGenericSO : public BaseGeneric<T> {
public:
    static constexpr int kMaxInstancias = 16;

    std::vector<T*> _objectos;     // the instances, built by Init; a slot may be null if its clone failed
    int _cantidadInstancias = 8;   // 0..16

    void Load(engine::AssetReader& r) override {
        BaseGeneric<T>::Load(r);
        r.Optional("_cantidadInstancias", _cantidadInstancias);
    }
    void Validate(std::vector<std::string>& problems) const override {
        BaseGeneric<T>::Validate(problems);
        if (_cantidadInstancias < 0 || _cantidadInstancias > kMaxInstancias)
            problems.push_back("_cantidadInstancias: " + std::to_string(_cantidadInstancias) + " is outside 0.." +
                               std::to_string(kMaxInstancias));
    }

    // Deactivates instances 0 .. _cantidadInstancias - 1.
    void DisablesGameObjects() {
        const size_t n = std::min(_objectos.size(), static_cast<size_t>(std::max(_cantidadInstancias, 0)));
        for (size_t i = 0; i < n; ++i)
            if (_objectos[i]) GameObjectOf(*_objectos[i]).SetActive(false);
    }

protected:
    // Builds the array under a parent at the world origin (the parent's `_positionRespawn` is a
    // list-pool setting and is not applied here). Returns how many instances were made.
    void CrearInstancias() {
        this->CrearParent();
        _objectos.assign(static_cast<size_t>(std::max(_cantidadInstancias, 0)), nullptr);
        for (T*& slot : _objectos) slot = this->Clonar();
    }

    // The slot after `index`, wrapping to 0 at the end of the array.
    int Siguiente(int index) const {
        const int next = index + 1;
        return next >= static_cast<int>(_objectos.size()) ? 0 : next;
    }

    void OlvidarInstancias() {
        this->_respawn = nullptr;
        _objectos.clear();
        _objectos.shrink_to_fit();
    }
};
