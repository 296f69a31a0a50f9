#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Kept alone in its file: with no new-expression in this translation unit, the compiler
// never sees these deletes inlined next to a new and cannot mistake them for a mismatch.

namespace {
std::atomic<long> allocations{0};
}  // namespace

long engine::test::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
