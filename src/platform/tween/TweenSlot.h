#pragma once

// The state behind a Tween or Sequence handle. Internal to the tween facility.

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenValue.h"

namespace engine {

inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

// True when the reference once named an object that has gone since.
inline bool IsGone(const Ref<Object>& ref) { return !ref.Is(nullptr) && !ref; }

// Timing and control state shared by tweens and sequences.
struct Playable {
    // Definition.
    float duration = 0.0f;  // one loop, seconds
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  // kEndlessLoopsMax when endless
    LoopType loopType = LoopType::Restart;
    int id = 0;
    Ref<Object> target;  // what kill-by-target matches
    Ref<Object> guard;   // what the tween writes to: its death kills the tween
    bool autoKill = true;
    bool unscaledTime = false;
    TweenCallback onComplete;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;

    // Play state.
    float elapsedDelay = 0.0f;
    bool delayDone = false;
    float position = 0.0f;  // within the current loop, 0..duration
    std::int64_t loop = 0;  // index of the current loop
    bool backwards = false;
    bool playing = false;
    bool started = false;     // start values captured (tween) / first rendered (sequence)
    bool completed = false;   // at the end of its last loop
    std::uint32_t moves = 0;  // control calls that moved its time (rewind, restart, complete)

    // Slot bookkeeping.
    std::uint32_t generation = 0;  // changes at every acquire and kill; a handle matches one
    bool alive = false;
    bool released = true;            // back in its pool
    std::uint32_t parent = kNoSlot;  // the sequence that owns it (tweens only)

    std::int64_t LastLoop() const { return static_cast<std::int64_t>(loops) - 1; }
    bool AtEnd() const { return completed; }
    bool AtStart() const { return !completed && loop == 0 && position <= 0.0f; }
};

// What a tween does with its progress.
enum class TweenKind : unsigned char {
    Lerp,   // start to end
    Shake,  // jitter around start; end holds the strength
    Punch,  // swings towards start + end and back
};

using TweenGetter = InplaceFunction<TweenValue()>;
using TweenSetter = InplaceFunction<void(const TweenValue&)>;

struct TweenSlot : Playable {
    TweenKind kind = TweenKind::Lerp;
    int components = 1;             // 1..4 of the value are animated
    bool shortestRotation = false;  // end angles are brought within 180 degrees of the start
    bool fromGiven = false;         // start was given, not captured
    TweenGetter get;
    TweenSetter set;
    TweenValue start;
    TweenValue end;
    // Shake and punch.
    float vibrato = 10.0f;
    float randomness = 90.0f;
    float elasticity = 1.0f;
    bool fadeOut = true;
    std::uint64_t seed = 0;  // shake: drawn at creation, so a replay shakes the same way
    // Inside a sequence: the child time it was last rendered at.
    float lastLocal = -1.0f;
};

struct SequenceChild {
    float start = 0.0f;             // seconds into the sequence
    std::uint32_t tween = kNoSlot;  // kNoSlot for a callback
    TweenCallback callback;
};

inline constexpr float kBeforeStart = -std::numeric_limits<float>::infinity();
inline constexpr float kAfterEnd = std::numeric_limits<float>::infinity();

struct SequenceSlot : Playable {
    std::vector<SequenceChild> children;  // ordered by start (stable); capacity kept across reuse
    float lastInsert = 0.0f;              // where Join puts the next child
    float lastContent = kBeforeStart;     // the content time last rendered
};

}  // namespace engine
