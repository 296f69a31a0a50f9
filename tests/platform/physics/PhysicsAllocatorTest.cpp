/*
 * Checks the allocator that Box2D draws on: freed blocks are kept and reused by size class, a
 * settled scene stops asking the system for memory, and Trim empties the cache. The counters are
 * shared by all users of the allocator, so the allocation tests compare with a snapshot instead of
 * fixed numbers.
 */
#include "platform/physics/PhysicsAllocator.h"

#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace {

TEST(PhysicsAllocatorTest, BoxTwoDAllocatesThroughIt) {
    const auto before = engine::PhysicsAllocator::GetStats();
    PhysicsTestWorld w;
    w.Ball("ball", {0, 0});
    EXPECT_GT(engine::PhysicsAllocator::GetStats().allocations, before.allocations);
}

TEST(PhysicsAllocatorTest, FreedBlocksAreReusedForRequestsOfTheirSize) {
    void* a = engine::PhysicsAllocator::Allocate(100);
    engine::PhysicsAllocator::Free(a);
    const auto before = engine::PhysicsAllocator::GetStats();
    // 100 and 120 both round up to 128, so the block just freed must serve again.
    void* b = engine::PhysicsAllocator::Allocate(120);  // the same power-of-two class
    EXPECT_EQ(b, a);
    EXPECT_EQ(engine::PhysicsAllocator::GetStats().systemAllocations, before.systemAllocations);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u);
    engine::PhysicsAllocator::Free(b);
    engine::PhysicsAllocator::Free(nullptr);
}

TEST(PhysicsAllocatorTest, ASteadySceneStepsWithoutAskingTheSystemForMemory) {
    PhysicsTestWorld w;
    w.Wall("floor", {0, -0.5f}, {60, 1});
    // A pile big enough for one island past Box2D's 100 KB step stack.
    for (int i = 0; i < 220; ++i) w.Ball("b" + std::to_string(i), {-10.0f + (i % 20), 0.5f + (i / 20) * 1.05f}, 0.45f);
    // The pile lands and the caches fill during these steps; the next 50 must then live on
    // recycled blocks.
    w.Step(100);
    const auto before = engine::PhysicsAllocator::GetStats();
    w.Step(50);
    const auto after = engine::PhysicsAllocator::GetStats();
    EXPECT_EQ(after.systemAllocations, before.systemAllocations);
}

TEST(PhysicsAllocatorTest, TrimReturnsCachedBlocks) {
    void* a = engine::PhysicsAllocator::Allocate(1 << 20);
    engine::PhysicsAllocator::Free(a);
    // At least, not exactly, since earlier work may have left other blocks cached.
    EXPECT_GE(engine::PhysicsAllocator::GetStats().cachedBytes, std::size_t{1} << 20);
    engine::PhysicsAllocator::Trim();
    EXPECT_EQ(engine::PhysicsAllocator::GetStats().cachedBytes, 0u);
}

}  // namespace
