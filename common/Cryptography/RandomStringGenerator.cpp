/*
 * Draws secure random bytes in batches and keeps those that index into the character set, until
 * the string has its full length.
 */
#include "Cryptography/RandomStringGenerator.h"

#include "system/Exceptions.h"

#include <openssl/rand.h>

namespace Kavo::Cryptography {

void SecureRandomBytes(std::span<std::uint8_t> out) {
    if (out.empty()) {
        return;
    }
    // RAND_bytes returns 1 on success; with any other result the buffer must not be used.
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
        throw sys::InvalidOperationException("The secure random source failed.");
    }
}

std::string RandomStringGenerator::Generate(int length, std::string_view charSet) {
    if (length <= 0) {
        throw sys::InvalidOperationException("Expected nonce to have positive length");
    }
    // No byte would ever be kept: refuse rather than draw forever.
    if (charSet.empty()) {
        throw sys::ArgumentException("The character set must not be empty. (Parameter 'charSet')");
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    int remaining = length;
    std::uint8_t batch[16];
    while (remaining > 0) {
        SecureRandomBytes(batch);
        for (std::uint8_t value : batch) {
            if (remaining == 0) {
                break;
            }
            // Values past the set are dropped rather than wrapped with a modulo, which would
            // favour the first characters: with 10 characters, 256 values would give the first six
            // 26 chances each and the rest 25. A small set therefore needs more batches.
            if (value < charSet.size()) {
                out.push_back(charSet[value]);
                --remaining;
            }
        }
    }
    return out;
}

} // namespace Kavo::Cryptography
