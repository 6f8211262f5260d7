/*
 * Expands a 64-bit seed into four 32-bit words of state and shapes the raw draws into bounded
 * integers and floating-point numbers. Bounded integers go through Below, which may take several
 * draws for one result. The methods share state_, so the order of calls decides what later calls
 * return.
 */
#include "system/Random.h"

#include "system/Exceptions.h"

#include <algorithm>

namespace sys {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be from 1 to 31: for 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if (state_ == State{}) {
        state_[0] = 1; // the all-zero state would repeat zeros for ever
    }
}

void Random::SetState(const State& state) {
    if (state == State{}) {
        throw ArgumentException("The random state must not be all zeros.");
    }
    state_ = state;
}

std::uint32_t Random::NextUInt32() {
    // The result and t both use state_[1] before the XOR steps overwrite it. Those steps feed one
    // another, so another order would give other draws for the same seed.
    const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * bound;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // The threshold is 2^32 mod bound, the number of low halves to redraw so that the results
        // stay equally likely. For bound 10 it is 6: a draw of 0x80000000 gives the product 5 *
        // 2^32, whose low half 0 is rejected.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt32()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

std::int32_t Random::Next() {
    return static_cast<std::int32_t>(Below(0x7FFFFFFFu));
}

std::int32_t Random::Next(std::int32_t maxExclusive) {
    if (maxExclusive < 0) {
        throw ArgumentOutOfRangeException("'maxValue' must be greater than zero. (Parameter 'maxValue')");
    }
    // A zero bound returns without a draw, so the sequence does not advance.
    return maxExclusive == 0 ? 0 : static_cast<std::int32_t>(Below(static_cast<std::uint32_t>(maxExclusive)));
}

std::int32_t Random::Next(std::int32_t min, std::int32_t maxExclusive) {
    if (min > maxExclusive) {
        throw ArgumentOutOfRangeException(
            "'minValue' cannot be greater than maxValue. (Parameter 'minValue')");
    }
    // Subtracted in 64 bits because the difference may not fit an int: from INT32_MIN to INT32_MAX
    // it is 4294967295, which the unsigned span still holds.
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    if (span == 0) {
        return min;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + Below(span));
}

double Random::NextDouble() {
    std::uint64_t bits = (static_cast<std::uint64_t>(NextUInt32()) << 21) ^ (NextUInt32() >> 11);
    // bits is below 2^53, so the double holds it exactly and the largest result is 1 - 2^-53.
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

float Random::Value() {
    // 24 bits over 2^24 - 1: exact in float, and 0 and 1 are both reachable.
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float t = Value();
    float v = min + (max - min) * t;
    float low = std::min(min, max);
    float high = std::max(min, max);
    // Rounding in the interpolation can step just past an end, so the result is clamped;
    // std::clamp needs its bounds in ascending order.
    return std::clamp(v, low, high);
}

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive) {
    if (maxExclusive > min) {
        return Next(min, maxExclusive);
    }
    if (maxExclusive == min) {
        return min;
    }
    // (maxExclusive, min]
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - maxExclusive);
    // Range(5, 2) has span 3: Below gives 0 to 2, and the result is 5, 4 or 3.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) - Below(span));
}

} // namespace sys
