#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "level/BaseGeneric.h"
#include "level/IComprobarNiveles.h"

// List pools: as many instances as the current level needs, grown on demand and never shrunk;
// instance i serves record i of the level layout. `PoolListGenericSO<T, Contenedor>` adds the
// kind assets that a record's kind number indexes.
template <class T, class Contenedor = void>
class PoolListGenericSO;

template <class T>
class PoolListGenericSO<T, void> : public BaseGeneric<T> {
public:
    static constexpr int kMaxListCapacity = 512;

    // The instances; a slot may be null when its clone failed (reported), so that slot i
    // still serves record i.
    std::vector<T*> _objectos;
    int _listCapacity = 8;  // capacity reserved up front, a power of two up to 512; not a limit

    void Load(engine::AssetReader& r) override {
        BaseGeneric<T>::Load(r);
        r.Optional("_listCapacity", _listCapacity);
    }
    void Validate(std::vector<std::string>& problems) const override {
        BaseGeneric<T>::Validate(problems);
        const bool powerOfTwo = _listCapacity > 0 && (_listCapacity & (_listCapacity - 1)) == 0;
        if (!powerOfTwo || _listCapacity > kMaxListCapacity)
            problems.push_back("_listCapacity: " + std::to_string(_listCapacity) + " is not a power of two up to " +
                               std::to_string(kMaxListCapacity));
    }

    // Builds `lenght` inactive instances under a fresh parent placed at `_positionRespawn`.
    void Init(int lenght) {
        _objectos.clear();
        _objectos.reserve(static_cast<size_t>(std::clamp(_listCapacity, 0, kMaxListCapacity)));
        this->CrearParent();
        if (this->_respawn) this->_respawn->SetPosition(this->_positionRespawn);
        for (int i = 0; i < lenght; ++i) _objectos.push_back(this->Clonar());
    }

    // Appends `add` inactive instances at local (0, 0, 0); nothing for add < 1.
    void AddObjectos(int add) {
        for (int k = 0; k < add; ++k) {
            T* instance = this->Clonar();
            if (instance) GameObjectOf(*instance).transform().SetLocalPosition({});
            _objectos.push_back(instance);
        }
    }

    // The growth rule of a rebuild: more instances only when the level needs more.
    void Crecer(int needed) {
        const int count = Count();
        if (count < needed) AddObjectos(needed - count);
    }

    int Count() const { return static_cast<int>(_objectos.size()); }
    // Instance i, or null past the end or for a slot whose clone failed.
    T* At(int i) const { return i >= 0 && i < Count() ? _objectos[static_cast<size_t>(i)] : nullptr; }

    // Deactivates every instance of the list, also those beyond the current level.
    void DesactivarTodos() {
        for (T* instance : _objectos)
            if (instance) GameObjectOf(*instance).SetActive(false);
    }

    // Drops every reference; the scene owns, and destroys, the instances.
    void OlvidarInstancias() {
        this->_respawn = nullptr;
        _objectos.clear();
        _objectos.shrink_to_fit();
    }
};

template <class T, class Contenedor>
class PoolListGenericSO : public PoolListGenericSO<T, void>, public IComprobarNiveles {
public:
    std::vector<Contenedor*> _contenedorSO;  // the kind assets; a record's kind number indexes this

    void Load(engine::AssetReader& r) override {
        PoolListGenericSO<T, void>::Load(r);
        r.Field("_contenedorSO", _contenedorSO);
    }
    void Validate(std::vector<std::string>& problems) const override {
        PoolListGenericSO<T, void>::Validate(problems);
        for (size_t i = 0; i < _contenedorSO.size(); ++i)
            if (!_contenedorSO[i]) problems.push_back("_contenedorSO[" + std::to_string(i) + "]: empty entry");
    }

    // The kind of number `tipo`, or null when the number is outside the list (reported: the
    // record is left unplaced rather than read out of bounds).
    Contenedor* Tipo(int tipo) const {
        if (tipo >= 0 && tipo < static_cast<int>(_contenedorSO.size())) return _contenedorSO[static_cast<size_t>(tipo)];
        engine::ReportError("level", this->Name(),
                            "kind " + std::to_string(tipo) + " is not in _contenedorSO (it has " +
                                std::to_string(_contenedorSO.size()) + ")");
        return nullptr;
    }

    const LevelManagerSO* Catalogo() const override { return this->_levelManagerSO; }
    void Tipos(std::vector<const engine::DataAsset*>& tipos) const override {
        for (const Contenedor* tipo : _contenedorSO) tipos.push_back(tipo);
    }

protected:
    // One fault per record whose kind number `tipo` is outside `_contenedorSO`.
    template <class Registro>
    void ComprobarTipos(const std::vector<Registro>& registros, const char* lista, int Registro::*tipo,
                        const char* campo, std::vector<std::string>& faltas) const {
        const int n = static_cast<int>(_contenedorSO.size());
        for (size_t i = 0; i < registros.size(); ++i) {
            const int k = registros[i].*tipo;
            if (k >= 0 && k < n) continue;
            faltas.push_back(std::string(lista) + "[" + std::to_string(i) + "]." + campo + ": kind " +
                             std::to_string(k) + " is not in " + this->Name() + " (it has " + std::to_string(n) +
                             " kinds)");
        }
    }
};
