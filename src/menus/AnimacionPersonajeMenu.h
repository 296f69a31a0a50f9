#pragma once

#include "platform/tween/Sequence.h"

namespace engine {
class Image;
class TweenService;
}  // namespace engine

class PoolPersonajeSO;

// The menus' character animations, shared by the choice of game and the main menu.
namespace AnimacionPersonajeMenu {

inline constexpr int kOjosAbiertos = 0;
inline constexpr int kOjosParpadeo = 2;     // the blink pose of the roster's eye pictures
inline constexpr float kAltoSalto = 50.0f;  // canvas units

// Eye picture `index` of the roster's character 0 into `ojos` (nothing without a roster).
void Ojos(engine::Image& ojos, const PoolPersonajeSO* personajes, int index);

// Every 1.5 s, looping for ever: at 0.5 s the character jumps 50 units up and back down
// (0.5 s each way), shuts its eyes and makes one full turn in 0.5 s; at 1.5 s it opens them.
engine::Sequence SaltoYGiro(engine::TweenService& tweens, engine::Image& personaje, engine::Image& ojos,
                            const PoolPersonajeSO* personajes);

}  // namespace AnimacionPersonajeMenu
