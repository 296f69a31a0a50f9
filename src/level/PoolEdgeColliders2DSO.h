#pragma once

#include <vector>

#include "core/IListenerClear.h"
#include "core/IListenerDisableObjects.h"
#include "core/IListenerReset.h"
#include "core/IListenerStart.h"
#include "level/IConteoNivel.h"
#include "level/IComprobarNiveles.h"
#include "platform/assets/DataAsset.h"

namespace engine {
class EdgeCollider2D;
class PhysicsMaterial2D;
class Transform;
}  // namespace engine

class LevelManagerSO;

// The solid ground of the level: one edge collider per outline of the layout, all on one
// terrain object at the world origin. The set only grows; colliders beyond the current level's
// outlines stay disabled.
class PoolEdgeColliders2DSO : public engine::DataAsset,
                              public IListenerStart,
                              public IListenerReset,
                              public IListenerClear,
                              public IListenerDisableObjects,
                              public IConteoNivel {
public:
    static constexpr const char* kNombreTerreno = "EdgeColliders2D";
    static constexpr int kCapaTerreno = 18;
    static constexpr float kRadioBorde = 0.1f;  // metres: the outline is a 0.2 m thick line
    static constexpr int kCapacidadInicial = 4;

    std::vector<engine::EdgeCollider2D*> _listaEdgesColliders;  // run time: collider i serves outline i
    engine::Transform* _respawn = nullptr;                       // run time: the terrain object
    LevelManagerSO* _levelManagerSO = nullptr;
    const engine::PhysicsMaterial2D* _physicsMaterial2D = nullptr;  // may be none

    void Load(engine::AssetReader& r) override;

    // Creates the terrain object and builds the current level's outlines.
    void IStart() override;
    void IReset() override { PoolingEdgeColliders2D(); }
    // Forgets the colliders and the terrain object (the scene owns them).
    void Clear() override;
    void DisableObjects() override;
    // Grows the set to the current level's outline count, then gives outline i to collider i.
    void PoolingEdgeColliders2D();

    const char* Clave() const override { return "bordes"; }
    int Colocados() const override { return _colocados; }

private:
    int _colocados = 0;
};
