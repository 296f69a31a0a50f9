#pragma once

#include "core/IListenerAnimate.h"
#include "core/IListenerClear.h"
#include "core/IListenerStart.h"
#include "level/IConteoNivel.h"
#include "level/PoolListGenericSO.h"
#include "platform/core/Routine.h"
#include "platform/render/SplineShape.h"

// The visible terrain shapes: instance i draws shape record i of the current layout. They are
// built below ground (the parent starts at `_positionRespawn`) and rise into place; around a
// level change they sink to y = -25, are rebuilt and rise again. A restart leaves them alone.
class PoolSplineShapesSO : public PoolListGenericSO<engine::SplineShape>,
                           public IListenerStart,
                           public IListenerAnimate,
                           public IListenerClear,
                           public IConteoNivel {
public:
    static constexpr float kAlturaHundida = -25.0f;  // world y of the sunken parent
    static constexpr float kTiempoMover = 0.5f;      // seconds of a sink or a rise

    // Builds one controller per shape record, then the start routine builds and lifts them.
    void IStart() override;
    // The level change: sink, rebuild for the new level, rise.
    void Animate() override { SiguienteNivelSplineShape(); }
    void Clear() override { OlvidarInstancias(); }

    void SiguienteNivelSplineShape();
    // Grows the pool to the current layout's shape count.
    void PoolingSplineShapes();
    void Desactivar() { DesactivarTodos(); }
    // Rebuilds every shape of the current layout point by point and shows it.
    void AsignarPointsSplineShapes();

    const char* Clave() const override { return "formas"; }
    int Colocados() const override { return _colocados; }

private:
    engine::Routine InicioCorutina();
    engine::Routine SiguienteNivelSplineShapeCorutina();
    void MoverParent(float y);
    int _colocados = 0;
};
