#pragma once

// The state behind a Tween or Sequence handle. Internal to the tween facility.

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenValue.h"

namespace engine {

inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

// Timing and control state shared by tweens and sequences.
struct Playable {
    // Definition.
    float duration = 0.0f;  // one loop, seconds
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;          // kEndlessLoopsMax when endless
    LoopType loopType = LoopType::Restart;
    int id = 0;
    Ref<Object> target;
    bool hasTarget = false;  // a target was given: its death kills the tween
    bool autoKill = true;
    bool unscaledTime = false;
    TweenCallback onComplete;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;

    // Play state.
    float elapsedDelay = 0.0f;
    bool delayDone = false;
    float position = 0.0f;     // within the current loop, 0..duration
    std::int64_t loop = 0;     // index of the current loop
    bool backwards = false;
    bool playing = false;
    bool complete = false;
    bool started = false;      // start values captured (tween) / content rendered once (sequence)

    // Slot bookkeeping.
    std::uint32_t generation = 1;  // odd while alive; a handle matches one generation only
    bool alive = false;
    bool killed = false;           // killed, waiting for the end of the update pass to be recycled
    std::uint32_t parent = kNoSlot;  // the sequence that owns it (tweens only)

    bool Endless() const { return loops == kEndlessLoopsMax; }
    // Loop and position of the very end.
    std::int64_t LastLoop() const { return static_cast<std::int64_t>(loops) - 1; }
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
    int components = 1;                // 1..4 of the value are animated
    bool shortestRotation = false;     // end angles are brought within 180 degrees of the start
    bool fromGiven = false;            // start was given, not captured
    TweenGetter get;
    TweenSetter set;
    TweenValue start;
    TweenValue end;
    // Shake and punch.
    float vibrato = 10.0f;
    float randomness = 90.0f;  // shake: degrees; punch: elasticity 0..1
    bool fadeOut = true;
    std::uint64_t seed = 0;    // shake: drawn at creation, so a replay shakes the same way
    // Inside a sequence: where it sits in the sequence's time and where it was last put.
    float lastLocal = -1.0f;
};

struct SequenceChild {
    float start = 0.0f;            // seconds into the sequence
    float length = 0.0f;           // the tween's loops times its duration; 0 for a callback
    std::uint32_t tween = kNoSlot;  // kNoSlot for a callback
    TweenCallback callback;
};

struct SequenceSlot : Playable {
    std::vector<SequenceChild> children;  // ordered by start (stable); capacity kept across reuse
    float lastInsert = 0.0f;              // where Join puts the next child
    float lastContent = 0.0f;             // the content time last rendered (valid once started)
};

}  // namespace engine
