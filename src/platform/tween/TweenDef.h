#pragma once

#include <climits>
#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/InplaceFunction.h"

namespace engine {

using TweenCallback = InplaceFunction<void()>;

// How a tween with more than one loop starts its next loop.
enum class LoopType : unsigned char {
    Restart,  // from the start again
    Yoyo,     // back the way it came, then forwards again, and so on
};

// Loop counts that mean "for ever".
inline constexpr int kEndlessLoops = -1;
inline constexpr int kEndlessLoopsMax = INT_MAX;

// Everything about a tween or sequence except what it animates. Every field has a usable
// default, so a definition names only what differs:
//   tweens.LocalMoveY(t, 2.0f, {.duration = 0.5f, .loops = 2, .loopType = LoopType::Yoyo});
struct TweenDef {
    float duration = 1.0f;       // seconds per loop, >= 0 (a sequence's comes from its content)
    float delay = 0.0f;          // seconds before the first loop starts, >= 0; waited once
    std::optional<Ease> ease{};  // none: kDefaultEase for a tween, Linear for a sequence (which
                                 // eases its own time)
    int loops = 1;               // >= 1, or kEndlessLoops (-1) / kEndlessLoopsMax (2147483647)
    LoopType loopType = LoopType::Restart;
    int id = 0;                      // 0: none. Ids let the kill-alls spare lasting tweens
    Ref<Object> target{};            // for kill-by-target; a destroyed target kills the tween
    bool autoKill = true;            // false: kept after completion, to be replayed
    bool paused = false;             // true: created paused (Play or Restart starts it)
    bool unscaledTime = false;       // true: runs on unscaled time, also while the time scale is 0
    TweenCallback onComplete{};      // once each time it reaches its end playing forwards
    TweenCallback onUpdate{};        // after every change of its value
    TweenCallback onStepComplete{};  // at the end of every loop, in either direction
};

// How a rotation tween reaches its end angles.
enum class RotateMode : unsigned char {
    Shortest,   // each angle turns the short way (at most 180 degrees)
    Beyond360,  // the angles as given: 0 to -360 is one full turn
};

// A rotation shake: jitters around the start angles and comes back to them at the end.
struct ShakeDef {
    Vector3 strength{90.0f, 90.0f, 90.0f};  // degrees, the largest offset per axis (>= 0)
    float vibrato = 10.0f;                  // changes of direction per second, > 0
    float randomness = 90.0f;               // degrees 0..180: 0 swings along one line
    bool fadeOut = true;                    // the offsets shrink to zero over the duration
};

// A scale punch: swings towards start + punch and back, settling on the start value.
struct PunchDef {
    Vector3 punch{0.5f, 0.5f, 0.5f};  // the first (largest) offset
    float vibrato = 10.0f;            // swings per second, > 0
    float elasticity = 1.0f;          // 0..1 (larger is taken as 1): how far the swings overshoot the
                                      // start on the way back; 0 stays between start and punch
};

}  // namespace engine
