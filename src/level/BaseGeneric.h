#pragma once

#include <string>
#include <vector>

#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "level/PoolInstance.h"
#include "platform/assets/AssetReader.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/Template.h"
#include "platform/core/Vector3.h"


// Common base of the pools: which template to clone, and the parent object the instances live
// under. The instances and the parent belong to the current scene; a pool never destroys them
// and must forget them (its clear operation) when the scene ends.
//
// T is what the pool hands out: engine::GameObject or a component type of the template.
template <class T>
class BaseGeneric : public engine::DataAsset {
public:
    const engine::Template* _prefap = nullptr;    // cloned for every instance
    engine::Transform* _respawn = nullptr;        // parent of the instances, or none (scene root)
    bool _activarParent = true;                   // create a parent object for the instances
    std::string _nombreParent = "Parent";
    engine::Vector3 _positionRespawn{};           // world position of the parent (list pools only)
    LevelManagerSO* _levelManagerSO = nullptr;    // the level catalogue the level pools read

    void Load(engine::AssetReader& r) override {
        r.Field("_prefap", _prefap);
        r.Optional("_activarParent", _activarParent);
        r.Optional("_nombreParent", _nombreParent);
        r.Optional("_positionRespawn", _positionRespawn);
        r.Optional("_levelManagerSO", _levelManagerSO);
    }
    void Validate(std::vector<std::string>& problems) const override {
        if (!_prefap) problems.push_back("_prefap: no template to clone");
    }

protected:
    // The layout of level `LevelManagerSO.nivel` in this pool's catalogue; null (reported) when
    // the pool has no catalogue or the index is outside it, and then nothing is placed.
    const NivelesSo* NivelActual() const {
        const NivelesSo* nivel = _levelManagerSO ? _levelManagerSO->NivelActual() : nullptr;
        if (!nivel)
            engine::ReportError("level", Name(),
                                "no layout for level " + std::to_string(LevelManagerSO::nivel) +
                                    (_levelManagerSO ? "" : " (no _levelManagerSO)"));
        return nivel;
    }

    // The parent of a fresh set of instances: a new empty object at the world origin when
    // `_activarParent`, else none.
    void CrearParent() {
        _respawn = nullptr;
        if (!_activarParent) return;
        _respawn = &GetEngine()->CreateObject(_nombreParent)->transform();
    }

    // Clones the template under `_respawn` and deactivates the clone. Null (reported) when the
    // pool has no template or the template lacks T; the caller keeps the slot, so that slot i
    // still serves record i.
    T* Clonar() {
        if (!_prefap) {
            engine::ReportError("pool", Name(), "no template (_prefap)");
            return nullptr;
        }
        engine::GameObject* object = GetEngine()->Instantiate(*_prefap, _respawn);
        if (!object) return nullptr;
        T* instance = InstanceOf<T>(*object);
        if (!instance) engine::ReportError("pool", Name(), "template '" + _prefap->Name() + "' lacks the pooled component");
        object->SetActive(false);
        return instance;
    }
};
