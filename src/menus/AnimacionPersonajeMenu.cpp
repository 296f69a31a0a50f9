#include "menus/AnimacionPersonajeMenu.h"

#include "actors/PoolPersonajeSO.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"

namespace AnimacionPersonajeMenu {

void Ojos(engine::Image& ojos, const PoolPersonajeSO* personajes, int index) {
    if (personajes) ojos.SetSprite(personajes->SpritePersonajeOjosUI(0, index));
}

engine::Sequence SaltoYGiro(engine::TweenService& tweens, engine::Image& personaje, engine::Image& ojos,
                            const PoolPersonajeSO* personajes) {
    engine::Transform& t = personaje.transform();
    engine::Image* o = &ojos;
    // The eyes are the callbacks' target: the sequence ends with them.
    engine::Sequence s = tweens.CreateSequence({.loops = engine::kEndlessLoopsMax, .target = &ojos.gameObject()});
    // Up from where it stands and back down: two yo-yo loops of 0.5 s.
    s.Insert(0.5f, tweens.LocalMoveY(t, t.LocalPosition().y + kAltoSalto,
                                     {.duration = 0.5f, .loops = 2, .loopType = engine::LoopType::Yoyo}));
    s.InsertCallback(0.5f, [o, personajes] { Ojos(*o, personajes, kOjosParpadeo); });
    s.Insert(0.5f, tweens.LocalRotate(t, {0.0f, 0.0f, -360.0f}, {.duration = 0.5f}, engine::RotateMode::Beyond360));
    s.InsertCallback(1.5f, [o, personajes] { Ojos(*o, personajes, kOjosAbiertos); });
    return s;
}

}  // namespace AnimacionPersonajeMenu
