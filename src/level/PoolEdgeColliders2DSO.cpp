/*
 * Keeps a set of edge colliders on one terrain object and gives them the outlines of the current
 * level. IStart creates the object and does the first build; IReset repeats only the build, so the
 * object and its colliders are reused from level to level.
 */
#include "level/PoolEdgeColliders2DSO.h"

#include "level/LevelManagerSO.h"
#include "level/NivelesSo.h"
#include "platform/assets/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorReport.h"
#include "platform/core/GameObject.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsMaterial2D.h"

void PoolEdgeColliders2DSO::Load(engine::AssetReader& r) {
    r.Field("_levelManagerSO", _levelManagerSO);
    r.Optional("_physicsMaterial2D", _physicsMaterial2D);
}

void PoolEdgeColliders2DSO::IStart() {
    _listaEdgesColliders.clear();
    _listaEdgesColliders.reserve(kCapacidadInicial);
    engine::GameObject* terreno = GetEngine()->CreateObject(kNombreTerreno);
    _respawn = &terreno->transform();
    _respawn->SetPosition({});
    terreno->SetLayer(kCapaTerreno);
    PoolingEdgeColliders2D();
}

void PoolEdgeColliders2DSO::Clear() {
    _listaEdgesColliders.clear();
    _listaEdgesColliders.shrink_to_fit();
    _respawn = nullptr;
}

void PoolEdgeColliders2DSO::DisableObjects() {
    for (engine::EdgeCollider2D* borde : _listaEdgesColliders) borde->SetEnabled(false);
}

void PoolEdgeColliders2DSO::PoolingEdgeColliders2D() {
    // Zeroed first, so a build that stops at the check below reports 0 and not the previous
    // level's count.
    _colocados = 0;
    const NivelesSo* nivel = _levelManagerSO ? _levelManagerSO->NivelActual() : nullptr;
    if (!nivel || !_respawn) {
        engine::ReportError("level", Name(), "no layout for level " + std::to_string(LevelManagerSO::nivel));
        return;
    }
    const int n = static_cast<int>(nivel->edgeCollider2DPoints.size());
    // With 3 colliders and 5 outlines this adds 2. With 2 outlines it adds none, and the third
    // collider is not touched here, so DisableObjects must run before a rebuild to keep it off.
    while (static_cast<int>(_listaEdgesColliders.size()) < n) {
        auto* borde = _respawn->gameObject().AddComponent<engine::EdgeCollider2D>();
        borde->SetEnabled(false);
        // Material and radius are set once, at creation; a reused collider only gets new points.
        if (_physicsMaterial2D) borde->SetMaterial(_physicsMaterial2D);
        _listaEdgesColliders.push_back(borde);
        borde->SetEdgeRadius(kRadioBorde);
    }
    for (int i = 0; i < n; ++i) {
        engine::EdgeCollider2D* borde = _listaEdgesColliders[static_cast<size_t>(i)];
        borde->SetEnabled(true);
        borde->SetPoints(nivel->edgeCollider2DPoints[static_cast<size_t>(i)].colliderEdges);
        ++_colocados;
    }
}
