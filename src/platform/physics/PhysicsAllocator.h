#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Where every byte Box2D asks for comes from. Box2D allocates through two functions of its
// own (b2Alloc_Default and b2Free_Default); PhysicsAllocator.cpp defines them, which takes them
// over from the shared library, and sends them here.
//
// Blocks are rounded up to a power of two and kept on a free list per size when freed, so the
// world's recurring requests (its step's scratch memory beyond the 100 KB stack, the block
// allocator's 16 KB chunks, the broad-phase buffers) are served from blocks already held: a
// steady step asks the system for nothing. Memory only goes back to the system on Trim().
//
// Frame thread only, like the rest of the physics: no locks.
class PhysicsAllocator {
public:
    struct Stats {
        std::uint64_t allocations = 0;        // every Allocate call
        std::uint64_t frees = 0;              // every Free call
        std::uint64_t systemAllocations = 0;  // the calls that had to go to malloc
        std::size_t cachedBytes = 0;          // held on the free lists, ready for reuse
    };

    // A block of at least `size` bytes, aligned to 16. Never null (an exhausted system aborts,
    // as Box2D itself would).
    static void* Allocate(std::size_t size);
    // Keeps the block for reuse. Null is ignored.
    static void Free(void* block);

    static Stats GetStats();
    // Returns every cached block to the system (between levels, or to let a leak checker see a
    // clean heap). Blocks in use are not touched.
    static void Trim();
};

}  // namespace engine
