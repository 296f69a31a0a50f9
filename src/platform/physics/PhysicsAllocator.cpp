#include "platform/physics/PhysicsAllocator.h"

#include <box2d/b2_settings.h>

#include <array>
#include <cstdlib>
#include <new>

namespace engine {
namespace {

// Each block carries a 16-byte header in front of what the caller sees: the size class while
// in use, the next free block while cached. 16 keeps the caller's memory aligned as malloc's.
struct alignas(16) Header {
    union {
        std::uint32_t sizeClass;
        Header* next;
    };
};
static_assert(sizeof(Header) == 16);

constexpr int kMinClass = 4;  // 16 bytes
constexpr int kClassCount = 48;

struct Pool {
    std::array<Header*, kClassCount> freeLists{};
    PhysicsAllocator::Stats stats;
};

// Constant-initialised, so it is ready even for a world built during static initialisation.
constinit Pool g_pool;

int SizeClassOf(std::size_t size) {
    int c = kMinClass;
    while ((std::size_t{1} << c) < size) ++c;
    return c;
}

}  // namespace

void* PhysicsAllocator::Allocate(std::size_t size) {
    ++g_pool.stats.allocations;
    const int c = SizeClassOf(size == 0 ? 1 : size);
    Header* block = g_pool.freeLists[static_cast<std::size_t>(c)];
    if (block) {
        g_pool.freeLists[static_cast<std::size_t>(c)] = block->next;
        g_pool.stats.cachedBytes -= std::size_t{1} << c;
    } else {
        ++g_pool.stats.systemAllocations;
        block = static_cast<Header*>(std::malloc(sizeof(Header) + (std::size_t{1} << c)));
        if (!block) std::abort();
    }
    block->sizeClass = static_cast<std::uint32_t>(c);
    return block + 1;
}

void PhysicsAllocator::Free(void* memory) {
    if (!memory) return;
    ++g_pool.stats.frees;
    Header* block = static_cast<Header*>(memory) - 1;
    const std::uint32_t c = block->sizeClass;
    block->next = g_pool.freeLists[c];
    g_pool.freeLists[c] = block;
    g_pool.stats.cachedBytes += std::size_t{1} << c;
}

PhysicsAllocator::Stats PhysicsAllocator::GetStats() { return g_pool.stats; }

void PhysicsAllocator::Trim() {
    for (Header*& head : g_pool.freeLists) {
        while (head) {
            Header* next = head->next;
            std::free(head);
            head = next;
        }
    }
    g_pool.stats.cachedBytes = 0;
}

}  // namespace engine

// Box2D's allocation hooks. The shared library calls them through its symbol table, so these
// definitions in the program replace its own (malloc and free).
void* b2Alloc_Default(int32 size) { return engine::PhysicsAllocator::Allocate(size > 0 ? static_cast<std::size_t>(size) : 1); }
void b2Free_Default(void* mem) { engine::PhysicsAllocator::Free(mem); }
