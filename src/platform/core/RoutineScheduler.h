#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace engine {

class Behaviour;

// Runs the routines of all behaviours, once per frame after Update, in the order they started.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns its id, or 0 when it finished at once.
    RoutineId Start(Behaviour& host, Routine routine, const Time& time);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& host);
    // Resumes every routine whose wait is over. Routines started during the pass wait for
    // the next frame.
    void Run(const Time& time);

    int Count() const;

private:
    struct Entry {
        Routine::Handle root{};
        Behaviour* host = nullptr;
        RoutineId id = 0;
        std::int64_t yieldFrame = 0;
        double resumeAt = 0.0;
        bool stopped = false;
    };
    bool Ready(const Entry& e, const Time& time) const;
    // Resumes one entry; false when it has finished (or was stopped) and must go.
    bool Step(size_t index, const Time& time);
    void ArmWait(Entry& e, const Time& time);
    void Finish(Entry& e);
    void Compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    RoutineId running_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
