/*
 * Drives coroutines as chains: an entry keeps the outermost frame, while each resume goes to the
 * innermost one, found through the child links. Start and Run both go through Step, which resumes
 * the routine and then either finishes the entry or arms its next wait. Stopping the routine that
 * is running now only marks it, and Step destroys its frames once control is back. Marked entries
 * stay in the vector until Compact, so indices hold during a pass.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Behaviour.h"
#include "platform/core/ErrorReport.h"

namespace engine {
namespace {

Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

void DestroyChain(Routine::Handle h) {
    // The innermost frame goes first: outer frames only point at inner ones. Recursing keeps
    // the chain (a few awaits deep) on the stack: a routine ends in play without a heap list.
    if (!h) return;
    // An awaiting frame holds its inner routine as a bare handle, so destroying the outer one
    // alone would leak the inner.
    DestroyChain(h.promise().child);
    h.destroy();
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_)
        if (e.root) DestroyChain(e.root);
}

RoutineId RoutineScheduler::Start(Behaviour& host, Routine routine, const Time& time) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    Entry e;
    e.root = h;
    e.host = &host;
    e.id = nextId_++;
    // On wrap-around 0 is skipped, because it means no routine.
    if (nextId_ == 0) nextId_ = 1;
    entries_.push_back(e);
    const size_t index = entries_.size() - 1;
    const RoutineId id = e.id;
    return Step(index, time) ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id != id || e.stopped) continue;
        e.stopped = true;
        needsCompact_ = true;
        // The running routine's frame is still executing and cannot be destroyed here.
        if (id != running_) Finish(e);
    }
}

void RoutineScheduler::StopAll(const Behaviour& host) {
    for (Entry& e : entries_) {
        if (e.host != &host || e.stopped) continue;
        e.stopped = true;
        needsCompact_ = true;
        if (e.id != running_) Finish(e);
    }
}

bool RoutineScheduler::Ready(const Entry& e, const Time& time) const {
    // Tested before Leaf, as a stopped entry may have no root left. The frame test makes even a
    // wait of 0 seconds armed in frame 10 last until frame 11.
    if (e.stopped || e.yieldFrame >= time.frameCount) return false;
    switch (Leaf(e.root).promise().wait) {
        // The small tolerance lets a wait end on the frame that reaches it even if summed deltas
        // fall just short.
        case Routine::WaitKind::Scaled: return time.time + 1e-6 >= e.resumeAt;
        case Routine::WaitKind::Unscaled: return time.unscaledTime + 1e-6 >= e.resumeAt;
        default: return true;
    }
}

void RoutineScheduler::ArmWait(Entry& e, const Time& time) {
    const auto& p = Leaf(e.root).promise();
    e.yieldFrame = time.frameCount;
    e.resumeAt = p.wait == Routine::WaitKind::Unscaled ? time.unscaledTime + p.seconds : time.time + p.seconds;
}

bool RoutineScheduler::Step(size_t index, const Time& time) {
    Routine::Handle root = entries_[index].root;
    const RoutineId id = entries_[index].id;
    // Steps nest when a routine starts another, so the outer id is put back afterwards.
    const RoutineId outer = running_;
    running_ = id;
    Leaf(root).resume();
    running_ = outer;
    // The routine may have started others: entries_ may have moved.
    Entry& e = entries_[index];
    if (e.stopped || root.done()) {
        // An exception in an inner routine is rethrown into the one awaiting it, so an uncaught
        // one ends up in the root's promise. It must be read before Finish destroys that frame.
        if (root.done() && root.promise().exception) {
            ReportError("routine", TypeName(typeid(*e.host)), root.promise().exception);
        }
        e.stopped = true;
        needsCompact_ = true;
        Finish(e);
        return false;
    }
    ArmWait(e, time);
    return true;
}

void RoutineScheduler::Finish(Entry& e) {
    if (!e.root) return;
    DestroyChain(e.root);
    // Cleared so that neither the destructor nor a second Finish destroys the frames again.
    e.root = {};
}

void RoutineScheduler::Run(const Time& time) {
    // Taken before the loop: routines started during the pass are appended beyond it.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Ready(entries_[i], time)) Step(i, time);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing while a routine runs would shift the index its Step still uses.
    if (!needsCompact_ || running_ != 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stopped; }),
                   entries_.end());
    needsCompact_ = false;
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace engine
