#include "platform/core/Routine.h"

#include <array>
#include <new>

namespace engine {
namespace {

// Coroutine frames by size class of 64 bytes, up to 4 KiB; larger ones use the heap.
// Frames are freed only to these lists, so a game that starts the same routines over and
// over stops allocating once each size has been seen.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;

struct FreeNode {
    FreeNode* next;
};

std::array<FreeNode*, kClasses>& FreeLists() {
    static std::array<FreeNode*, kClasses> lists{};
    return lists;
}

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) return ::operator new(size);
    FreeNode*& head = FreeLists()[cls];
    if (head) {
        FreeNode* node = head;
        head = node->next;
        return node;
    }
    return ::operator new(cls * kClassBytes);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* node = static_cast<FreeNode*>(p);
    node->next = FreeLists()[cls];
    FreeLists()[cls] = node;
}

}  // namespace engine
