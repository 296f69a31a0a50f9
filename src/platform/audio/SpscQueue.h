#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

// A fixed-capacity single-producer single-consumer ring: one thread pushes, one other pops,
// neither ever waits or allocates after construction. Capacity is rounded up to a power of
// two. The frame thread uses it to hand commands to the audio callback.
template <class T>
class SpscQueue {
public:
    explicit SpscQueue(std::size_t capacity) : slots_(RoundUp(capacity)), mask_(slots_.size() - 1) {}

    // Producer only. False when full; the item is not taken.
    bool Push(const T& item) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == slots_.size()) return false;
        slots_[tail & mask_] = item;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Consumer only. False when empty.
    bool Pop(T& item) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        item = slots_[head & mask_];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

    std::size_t Capacity() const { return slots_.size(); }

private:
    static std::size_t RoundUp(std::size_t capacity) {
        std::size_t size = 1;
        while (size < capacity) size *= 2;
        return size;
    }

    std::vector<T> slots_;
    std::size_t mask_;
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace engine
