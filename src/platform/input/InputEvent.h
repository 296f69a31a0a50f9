#pragma once

#include "platform/core/Vector2.h"
#include "platform/input/Key.h"

namespace engine {

// One raw input happening, from SDL or from the headless script; both feed the same queue.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Wheel };
    Type type = Type::PointerMove;
    Vector2 position{};  // pixels, origin at the top left, y down
    int touchId = 0;     // touches only
    Key key = Key::Escape;  // keys only
    float wheel = 0.0f;  // wheel only: notches, positive away from the user
};

}  // namespace engine
