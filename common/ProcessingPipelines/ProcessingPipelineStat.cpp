/*
 * Supplies the arithmetic behind the three kinds of stat; the base class decides when each
 * operation runs. Float stats use plain float arithmetic, and BigNumber stats convert the bonus to
 * BigNumber first. Int stats wrap on integer overflow but round and saturate when a float bonus is
 * added.
 */
#include "ProcessingPipelines/ProcessingPipelineStat.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Kavo::ProcessingPipelines {

namespace {

// Keeps the low 32 bits. Callers compute in 64 bits, where a sum or product of two ints cannot
// overflow: 2147483647 + 1 becomes -2147483648.
int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// NaN is tested first because it would pass both range checks and reach a cast that is undefined
// for it.
int32_t RoundToEvenSaturated(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(value);
    // The largest int has no exact float, so the upper bound is 2^31 itself, excluded with >=. The
    // lower bound -2^31 is exact and valid, hence the strict < below.
    if (rounded >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (rounded < -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(rounded);
}

} // namespace

float ProcessingPipelineStatFloat::Add(float a, float b) const {
    return a + b;
}
float ProcessingPipelineStatFloat::AddFloat(float a, float b) const {
    return a + b;
}
float ProcessingPipelineStatFloat::AddInt(float a, int32_t b) const {
    return static_cast<float>(b) + a;
}
float ProcessingPipelineStatFloat::AddBigNumber(float a, BigNumber b) const {
    return b.ToFloat() + a;
}
float ProcessingPipelineStatFloat::Multiply(float a, float b) const {
    return a * b;
}

int32_t ProcessingPipelineStatInt::Add(int32_t a, int32_t b) const {
    return Wrap(int64_t{a} + b);
}
int32_t ProcessingPipelineStatInt::AddFloat(int32_t a, float b) const {
    // Above 2^24 the conversion to float can already lose units: 16777217 becomes 16777216.
    const float sum = static_cast<float>(a) + b;
    return RoundToEvenSaturated(sum);
}
int32_t ProcessingPipelineStatInt::AddInt(int32_t a, int32_t b) const {
    return Wrap(int64_t{a} + b);
}
int32_t ProcessingPipelineStatInt::AddBigNumber(int32_t a, BigNumber b) const {
    return Wrap(int64_t{a} + b.FloorToInt());
}
int32_t ProcessingPipelineStatInt::Multiply(int32_t a, int32_t b) const {
    return Wrap(int64_t{a} * b);
}

BigNumber ProcessingPipelineStatBigNumber::Add(BigNumber a, BigNumber b) const {
    return a + b;
}
BigNumber ProcessingPipelineStatBigNumber::AddFloat(BigNumber a, float b) const {
    return a + BigNumber(b);
}
BigNumber ProcessingPipelineStatBigNumber::AddInt(BigNumber a, int32_t b) const {
    return a + BigNumber(b);
}
BigNumber ProcessingPipelineStatBigNumber::AddBigNumber(BigNumber a, BigNumber b) const {
    return a + b;
}
BigNumber ProcessingPipelineStatBigNumber::Multiply(BigNumber a, BigNumber b) const {
    return a * b;
}

} // namespace Kavo::ProcessingPipelines
