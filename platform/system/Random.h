// The seeded random source for gameplay and presentation: xoshiro128** seeded through SplitMix64,
// written out so that a seed gives the same draws on every platform and library version.
// Not for security: use SecureRandomBytes (Guid.h) for nonces and ids.
#pragma once

#include <array>
#include <cstdint>

namespace sys {

class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // The raw generator state, for saving and restoring a sequence.
    const State& GetState() const { return state_; }
    void SetState(const State& state);

    // Uniform 32 random bits.
    std::uint32_t NextUInt32();
    // A non-negative int in [0, 2^31 - 1).
    std::int32_t Next();
    // [0, maxExclusive); ArgumentOutOfRangeException when maxExclusive < 0; 0 when it is 0.
    std::int32_t Next(std::int32_t maxExclusive);
    // [min, maxExclusive); ArgumentOutOfRangeException when min > maxExclusive; min when they are equal.
    std::int32_t Next(std::int32_t min, std::int32_t maxExclusive);
    // [0, 1) in double precision.
    double NextDouble();

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in the closed range [min, max] (either order).
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the two are equal. With min > maxExclusive the
    // range is (maxExclusive, min], as the engine's integer range has it.
    std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);

private:
    // Uniform in [0, bound) without modulo bias (Lemire's method).
    std::uint32_t Below(std::uint32_t bound);

    State state_{};
};

} // namespace sys
