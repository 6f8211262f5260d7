// Random strings from the system's secure random source (nonces), never from the seeded game random.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Kavo::Cryptography {

class RandomStringGenerator {
public:
    // Exactly `length` characters of charSet (taken as bytes), each equally likely; characters
    // past the 256th are never chosen. InvalidOperationException("Expected nonce to have positive
    // length") for a length of 0 or less; ArgumentException for an empty set.
    static std::string Generate(int length, std::string_view charSet);
};

// Cryptographically secure random bytes (OpenSSL); InvalidOperationException if none can be had.
void SecureRandomBytes(std::span<std::uint8_t> out);

} // namespace Kavo::Cryptography
