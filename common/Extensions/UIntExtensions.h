// A well-mixing 32-bit integer hash (all arithmetic modulo 2^32).
#pragma once

#include <cstdint>

namespace Kavo::Extensions {

class UIntExtensions {
public:
    static constexpr std::uint32_t GetDistributedHash(std::uint32_t x) {
        x ^= x >> 16;
        x *= 0x45D9F3Bu;
        x ^= x >> 16;
        x *= 0x45D9F3Bu;
        x ^= x >> 16;
        return x;
    }
};

} // namespace Kavo::Extensions
