// Counts heap allocations of a benchmark program. Include from exactly one source file of the
// program. It stands in for the C allocator's entry points (glibc lets a program replace them and
// forwards to its own under the __libc_ names), so that what libraries allocate with malloc (Box2D,
// SDL, ICU) is counted along with operator new, which allocates through malloc.
#pragma once

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
    benchsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    benchsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    benchsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}
