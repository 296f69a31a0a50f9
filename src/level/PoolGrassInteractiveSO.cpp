/*
 * Places the level's grass tufts under one shared parent, so that moving the parent moves them
 * all. Animate sinks it on the way to the next level, and IReset raises it again before the base
 * class rebuilds the tufts.
 */
#include "level/PoolGrassInteractiveSO.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"

void PoolGrassInteractiveSO::Animate() {
    auto* tweens = _respawn ? engine::TweenService::Of(_respawn->gameObject()) : nullptr;
    if (tweens) tweens->MoveY(*_respawn, kAlturaHundida, {.duration = kTiempoHundir});
}

void PoolGrassInteractiveSO::IReset() {
    if (_respawn) {
        // Dropped before the position is set, or a sink still running would pull the parent down
        // again.
        if (auto* tweens = engine::TweenService::Of(_respawn->gameObject())) tweens->KillByTarget(*_respawn);
        _respawn->SetPosition({});
    }
    PoolNivelSO::IReset();
}

bool PoolGrassInteractiveSO::Colocar(GrassInteractive& hierba, const PosicionesGrassInteractive& registro, int) {
    TiposDeGrassInteractive* tipo = Tipo(registro.tipoGrassInteractive);
    // Leaves before anything is changed, so the tuft stays as it was.
    if (!tipo) return false;
    hierba.transform().SetLocalPosition(registro.posicionesGrassInteractive);
    hierba.transform().SetLocalEulerAngles({0, 0, registro.rotacionZ});
    hierba._spriteRenderer->SetSprite(tipo->sprite);
    // The tint belongs to the record, not the kind, so tufts of one kind can differ in colour.
    hierba._spriteRenderer->SetColor(registro.colorSpriteRender);
    hierba._boxCollider2D->SetSize(tipo->sizeBoxCollider);
    hierba.gameObject().SetActive(true);
    return true;
}

void PoolGrassInteractiveSO::ComprobarNivel(const NivelesSo& nivel, std::vector<std::string>& faltas) const {
    ComprobarTipos(nivel.posicionesGrassInteractives, "posicionesGrassInteractives",
                   &PosicionesGrassInteractive::tipoGrassInteractive, "tipoGrassInteractive", faltas);
}
