// Counts heap allocations of a benchmark program. Include from exactly one source file of the
// program: it replaces the global operator new and delete.
#pragma once

// The replaced operators pair malloc with free; GCC sees new and free once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

namespace benchsupport {
inline std::atomic<std::uint64_t> allocations{0};

// Sets `name` from the allocations made since `start`, averaged over the iterations and, where one
// iteration does `perIteration` operations, over those.
inline void ReportAllocations(benchmark::State& state, std::uint64_t start, double perIteration = 1.0,
                              const std::string& name = "allocs/op") {
    state.counters[name] = benchmark::Counter(static_cast<double>(allocations.load() - start) / perIteration,
                                              benchmark::Counter::kAvgIterations);
}
} // namespace benchsupport

void* operator new(std::size_t size) {
    benchsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
