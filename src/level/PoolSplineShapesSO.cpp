/*
 * Builds the terrain shapes of the current layout on pooled instances and moves their common
 * parent to hide or reveal them. Scene start and level change each launch a timed routine, and
 * both routines grow the pool, refill the splines and then raise the parent to y = 0. The level
 * change first sinks the parent and switches the old shapes off. Growing must come before filling,
 * because record i is drawn only if instance i exists.
 */
#include "level/PoolSplineShapesSO.h"

#include "core/TimeCorutines.h"
#include "level/RutinasNivel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"

void PoolSplineShapesSO::IStart() {
    const NivelesSo* nivel = NivelActual();
    // Without a current level the pool gets its parent but zero instances, and the routine then
    // places nothing.
    Init(nivel ? static_cast<int>(nivel->posicionesSplineShapes.size()) : 0);
    RutinasNivel::Iniciar(InicioCorutina(), "PoolSplineShapesSO");
}

void PoolSplineShapesSO::SiguienteNivelSplineShape() {
    RutinasNivel::Iniciar(SiguienteNivelSplineShapeCorutina(), "PoolSplineShapesSO");
}

engine::Routine PoolSplineShapesSO::InicioCorutina() {
    PoolingSplineShapes();
    AsignarPointsSplineShapes();
    co_await TimeCorutines::Esperar(TimeEnum::T700ms);
    MoverParent(0.0f);
}

engine::Routine PoolSplineShapesSO::SiguienteNivelSplineShapeCorutina() {
    // Still below ground (the start routine has not lifted it yet): it is hidden already.
    if (_respawn && !(_respawn->LocalPosition().y < 0.0f)) MoverParent(kAlturaHundida);
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    // Waiting out the 0.5 s sink keeps the old shapes visible until they are down. Switching all
    // off matters when the new level needs fewer: going from 5 shapes to 3, instances 3 and 4 stay
    // hidden.
    Desactivar();
    PoolingSplineShapes();
    AsignarPointsSplineShapes();
    co_await TimeCorutines::Esperar(TimeEnum::T200ms);
    MoverParent(0.0f);
}

void PoolSplineShapesSO::MoverParent(float y) {
    // The parent is null once Clear has run, so a late call does nothing.
    if (!_respawn) return;
    auto* tweens = engine::TweenService::Of(_respawn->gameObject());
    if (tweens) tweens->MoveY(*_respawn, y, {.duration = kTiempoMover});
    else _respawn->SetPosition({_respawn->Position().x, y, _respawn->Position().z});
}

void PoolSplineShapesSO::PoolingSplineShapes() {
    if (const NivelesSo* nivel = NivelActual()) Crecer(static_cast<int>(nivel->posicionesSplineShapes.size()));
}

void PoolSplineShapesSO::AsignarPointsSplineShapes() {
    _colocados = 0;
    const NivelesSo* nivel = NivelActual();
    if (!nivel) return;
    for (int i = 0; i < static_cast<int>(nivel->posicionesSplineShapes.size()); ++i) {
        const PosicionesSplineShapes& registro = nivel->posicionesSplineShapes[static_cast<size_t>(i)];
        engine::SplineShape* forma = At(i);
        if (!forma) continue;
        engine::Spline& spline = forma->GetSpline();
        // Instances are reused across levels, so the old points go first; each insert at p then
        // appends, since p equals the current point count.
        spline.Clear();
        forma->SetProfile(registro.splineShapeRender);
        // The positions drive the loop; the other arrays are read only where they have an entry
        // (the content check reports unequal arrays), so a short one cannot read past its end.
        for (size_t j = 0; j < registro.posiciones.size(); ++j) {
            const int p = static_cast<int>(j);
            spline.InsertPointAt(p, registro.posiciones[j]);
            if (j < registro.shapeTangentMode.size())
                spline.SetTangentMode(p, registro.shapeTangentMode[j]);
            if (j < registro.leftTangent.size()) spline.SetLeftTangent(p, registro.leftTangent[j]);
            if (j < registro.rightTangent.size()) spline.SetRightTangent(p, registro.rightTangent[j]);
            if (j < registro.indexSprite.size()) spline.SetSpriteIndex(p, registro.indexSprite[j]);
        }
        forma->SetSortingOrder(registro.sortingOrder);
        forma->gameObject().SetActive(true);
        forma->Regenerate();
        // Records whose instance is missing were skipped above, so this can end below the record
        // count.
        ++_colocados;
    }
}
