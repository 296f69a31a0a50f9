#pragma once

// The machinery behind TweenService: the pools of tween and sequence slots, the list of what
// plays, and the stepping of each through its delay, loops and callbacks. Internal to the
// tween facility; game code uses TweenService and the handles.

#include <cstdint>
#include <vector>

#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenPool.h"
#include "platform/tween/TweenSlot.h"

namespace engine {

struct Time;

class TweenTimeline {
public:
    // One slot: which pool, which life, and how often its time was moved by a control call,
    // so a pass over it notices a callback that rewound or completed it.
    struct Entry {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
        bool sequence = false;
        std::uint32_t moves = 0;
    };
    enum class Placement : unsigned char { Append, Join, Insert };

    TweenTimeline() = default;
    TweenTimeline(const TweenTimeline&) = delete;
    TweenTimeline& operator=(const TweenTimeline&) = delete;

    // Capacity (never shrinks).
    void Reserve(int tweens, int sequences);
    int TweenCapacity() const { return static_cast<int>(tweens_.Capacity()); }
    int SequenceCapacity() const { return static_cast<int>(sequences_.Capacity()); }
    int ActiveCount() const;

    // A fresh slot set up from `def`, playing or paused, at the end of the play list.
    Entry AddTween(const TweenDef& def);
    Entry AddSequence(const TweenDef& def);
    TweenSlot& TweenAt(const Entry& e) { return tweens_[e.index]; }

    // Looks a handle's slot up: false when it is dead, reused or (unless allowed) nested.
    bool Find(std::uint32_t index, std::uint32_t generation, bool sequence, Entry& e, bool allowNested) const;
    Playable& PlayableAt(const Entry& e);
    const Playable& PlayableAt(const Entry& e) const;

    // Control of one live, top-level entry.
    void Play(Entry e);
    void PlayDirection(Entry e, bool backwards);
    void Pause(Entry e);
    void Flip(Entry e);
    void Rewind(Entry e, bool includeDelay);
    void Restart(Entry e, bool includeDelay);
    void Complete(Entry e);
    void Kill(Entry e, bool complete);

    // Building a sequence before it plays; misuse is reported and changes nothing.
    void Add(Entry sequence, Entry child, Placement placement, float at);
    void AddInterval(Entry sequence, float seconds);
    void AddCallback(Entry sequence, float at, TweenCallback callback);

    // Kills every top-level entry for which match(entry) holds; returns how many.
    template <class Match>
    int KillWhere(bool complete, Match&& match);
    // The entry's target is `target`, or (a sequence) one of its tweens' is.
    bool HoldsTarget(const Entry& e, const void* target) const;

    // One frame: every playing entry by the scaled or unscaled delta of `time`.
    void Update(const Time& time);

private:
    class BusyScope;

    static void ApplyDef(Playable& p, const TweenDef& def, Ease defaultEase);
    void Track(Entry e);
    bool IsStale(const Entry& e) const;  // dead, reused or nested: no longer a top-level entry
    bool Same(const Entry& e) const;     // the same life, not moved since the entry was taken
    Entry Moved(Entry e);
    bool KilledForDeadTarget(Entry e);
    bool HasDeadTarget(const Entry& e) const;

    // The timeline.
    void UpdateOne(Entry e, const Time& time);
    void Step(Entry e, float dt);
    static bool AdvanceDelay(Playable& p, float& dt);
    void StepZeroLength(Entry e);
    bool CrossLoopBoundary(Entry e);
    void Finish(Entry e);
    void Startup(Entry e);
    static void StartupTween(TweenSlot& t);
    // Each puts values where the entry's time says; false when a callback ended or moved it.
    bool Render(Entry e, bool callbacks);
    static void RenderTween(TweenSlot& t);
    bool RenderSequence(Entry e, float content, bool callbacks);
    bool RenderChild(Entry e, SequenceChild& child, float content, float previous, bool callbacks);
    bool RenderNested(Entry e, TweenSlot& t, float local, bool callbacks);
    bool Fire(const Entry& e, const TweenCallback& callback);

    SequenceSlot* Building(Entry sequence, const char* what);
    static void InsertChild(SequenceSlot& s, SequenceChild child);

    // Life.
    void Release(Entry e);
    void ReleaseTween(std::uint32_t index);
    void ReleaseDead();
    void Compact();

    TweenPool<TweenSlot> tweens_;
    TweenPool<SequenceSlot> sequences_;
    std::vector<Entry> active_;  // top-level tweens and sequences, in creation order
    std::vector<Entry> dead_;    // killed during a pass, released after it
    int busy_ = 0;               // passes under way; kills wait for the outermost to end
    bool needsCompact_ = false;  // the active list holds stale entries
};

// Kills during a pass over the slots (an update, a kill-all, a callback) wait until the pass
// ends, so a slot never changes hands while something still walks over it.
class TweenTimeline::BusyScope {
public:
    explicit BusyScope(TweenTimeline& t) : t_(t) { ++t_.busy_; }
    ~BusyScope() {
        if (--t_.busy_ == 0) t_.ReleaseDead();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenTimeline& t_;
};

template <class Match>
int TweenTimeline::KillWhere(bool complete, Match&& match) {
    BusyScope busy(*this);
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry e = active_[i];
        if (IsStale(e) || !match(e)) continue;
        e.moves = PlayableAt(e).moves;
        Kill(e, complete);
        ++killed;
    }
    return killed;
}

}  // namespace engine
