#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Slots for tweens or sequences, recycled instead of freed. Slots live in fixed chunks, so a
// reference to one stays valid while the pool grows (callbacks may create tweens in the middle
// of an update). The pool allocates only when more slots are in use than it ever had.
template <class T, std::uint32_t kChunk = 64>
class TweenPool {
public:
    std::uint32_t Capacity() const { return static_cast<std::uint32_t>(chunks_.size()) * kChunk; }
    std::uint32_t InUse() const { return Capacity() - static_cast<std::uint32_t>(free_.size()); }

    void Reserve(std::uint32_t count) {
        while (Capacity() < count) Grow();
    }

    // A free slot's index; the slot keeps whatever its last use left in it.
    std::uint32_t Acquire() {
        if (free_.empty()) Grow();
        const std::uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    void Release(std::uint32_t index) { free_.push_back(index); }

    T& operator[](std::uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }
    const T& operator[](std::uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }
    bool Contains(std::uint32_t index) const { return index < Capacity(); }

private:
    void Grow() {
        const std::uint32_t first = Capacity();
        chunks_.push_back(std::make_unique<T[]>(kChunk));
        free_.reserve(Capacity());
        // Highest index first, so Acquire hands out low indices first.
        for (std::uint32_t i = kChunk; i-- > 0;) free_.push_back(first + i);
    }

    std::vector<std::unique_ptr<T[]>> chunks_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
