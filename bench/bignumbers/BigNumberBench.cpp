/*
 * Times BigNumber arithmetic, comparison and text formatting, and reports heap allocations
 * alongside. Each benchmark builds its operands, reads the shared allocation counter, runs its
 * loop and hands that starting count to the report. The counter must be read after the operands
 * exist, or their vector's growth would count against the measured operation.
 */
#include "AllocationCounter.h"
#include "BigNumbers/BigNumber.h"

#include <benchmark/benchmark.h>
#include <vector>

using Kavo::BigNumbers::BigNumber;

namespace {

std::vector<BigNumber> Operands() {
    std::vector<BigNumber> out;
    // The count must stay 256, because most loops wrap their index with `& 255`.
    for (int i = 0; i < 256; ++i) {
        // Exponents cycle through 0 to 6: i = 10 gives 11 with exponent 3.
        out.emplace_back(1.0f + static_cast<float>(i % 999), i % 7);
    }
    return out;
}

void BM_Add(benchmark::State& state) {
    auto values = Operands();
    std::uint64_t start = benchsupport::allocations.load();
    std::size_t i = 0;
    for (auto _ : state) {
        // Neighbours mostly differ by one in exponent; at i = 6 the pair has exponents 6 and 0.
        BigNumber r = values[i & 255] + values[(i + 1) & 255];
        benchmark::DoNotOptimize(r);
        ++i;
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(BM_Add);

void BM_Multiply(benchmark::State& state) {
    auto values = Operands();
    std::uint64_t start = benchsupport::allocations.load();
    std::size_t i = 0;
    for (auto _ : state) {
        BigNumber r = values[i & 255] * values[(i + 3) & 255];
        benchmark::DoNotOptimize(r);
        ++i;
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(BM_Multiply);

void BM_Compare(benchmark::State& state) {
    auto values = Operands();
    std::uint64_t start = benchsupport::allocations.load();
    std::size_t i = 0;
    for (auto _ : state) {
        // An offset of 5 never pairs equal exponents, even where the index wraps (255 and 4 have
        // exponents 3 and 4).
        bool r = values[i & 255] < values[(i + 5) & 255];
        benchmark::DoNotOptimize(r);
        ++i;
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(BM_Compare);

// The result text is the one allocation a display should need (small texts fit in place).
void BM_Display(benchmark::State& state) {
    auto values = Operands();
    std::uint64_t start = benchsupport::allocations.load();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = values[i & 255].ToString();
        benchmark::DoNotOptimize(text);
        ++i;
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(BM_Display);

// Every display form, over amounts that take each number format: decimals with a suffix, whole
// numbers with group separators (large negative amounts stay at exponent 0) and plain digits.
void BM_DisplayForms(benchmark::State& state) {
    std::vector<BigNumber> values = Operands();
    for (float v : {-1234567.0f, -5000.0f, -2.5f, 99.96f, 150.7f}) {
        values.emplace_back(v, 0);
    }
    std::uint64_t start = benchsupport::allocations.load();
    std::size_t i = 0;
    for (auto _ : state) {
        // The size is now 261, so `& 255` would never reach the five added amounts.
        const BigNumber& value = values[i % values.size()];
        std::string texts[] = {value.ToString(), value.ToString(true), value.ToStringAlwaysShowDecimals(),
                               value.ToInventoryItemString()};
        benchmark::DoNotOptimize(texts);
        ++i;
    }
    // 4.0 matches the four texts built per iteration.
    benchsupport::ReportAllocations(state, start, 4.0);
}
BENCHMARK(BM_DisplayForms);

} // namespace
