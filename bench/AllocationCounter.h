#pragma once

// Counts every heap allocation made through operator new, for benchmarks that must prove a warm
// frame allocates nothing. Include it from the one source file of a benchmark program: it
// replaces the global operators of that program.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};
// Called on every counted allocation when set: lets a benchmark show where a warm frame allocates.
inline void (*onAllocation)() = nullptr;

// Out of line, so the compiler does not pair an inlined new with a free it can see.
[[gnu::noinline]] inline void* Take(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (onAllocation) onAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] inline void Give(void* p) noexcept { std::free(p); }

// Puts the allocations made over the benchmark's iterations (frames) in its counters and prints them.
inline void ReportAllocations(benchmark::State& state, long long allocated, const char* name) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    std::printf("%s: %lld allocations in %lld frames\n", name, allocated, static_cast<long long>(state.iterations()));
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::Take(size); }
void* operator new[](std::size_t size) { return bench::Take(size); }
// The standard library's temporary buffers (stable_sort) come from the nothrow forms and go back
// through the plain delete above, so they must come from malloc too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (bench::onAllocation) bench::onAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (bench::onAllocation) bench::onAllocation();
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { bench::Give(p); }
void operator delete[](void* p) noexcept { bench::Give(p); }
void operator delete(void* p, std::size_t) noexcept { bench::Give(p); }
void operator delete[](void* p, std::size_t) noexcept { bench::Give(p); }
