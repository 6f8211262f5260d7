// The saved form of a big number: the record the save file holds wherever a big amount is kept,
// always the eleven bytes 02 04 04, the coefficient (float32) and the exponent (int32).
#pragma once

#include "BigNumbers/BigNumber.h"

#include <cstdint>

namespace Kavo::BigNumbers {

struct MemoryPackableBigNumber {
    float Coefficient = 0.0f;
    std::int32_t Exponent = 0;

    MemoryPackableBigNumber() = default;
    MemoryPackableBigNumber(float coefficient, std::int32_t exponent)
        : Coefficient(coefficient), Exponent(exponent) {}

    template <class V> void Describe(V& v) {
        v("Coefficient", Coefficient);
        v("Exponent", Exponent);
    }

    bool operator==(const MemoryPackableBigNumber&) const = default;
};

// Both fields as they are.
MemoryPackableBigNumber ToMemoryPackableBigNumber(const BigNumber& number);
// Through the normalising constructor.
BigNumber ToBigNumber(const MemoryPackableBigNumber& saved);

// Registers the binary formatters of MemoryPackableBigNumber and of BigNumber (written in the
// same form), and of lists of them, each only if not yet registered. Runs once at start-up for
// every program that includes this header; calling it again does nothing.
void RegisterBigNumberFormatters();

namespace detail {
[[maybe_unused]] inline const bool bigNumberFormattersRegistered = (RegisterBigNumberFormatters(), true);
} // namespace detail

} // namespace Kavo::BigNumbers
