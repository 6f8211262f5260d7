/*
 * Hashes the input in one OpenSSL call and spells the digest out as hexadecimal text.
 */
#include "Cryptography/Encryption.h"

#include <openssl/sha.h>

namespace Kavo::Cryptography {

std::string Encryption::GenerateSHA256Hash(std::string_view input) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest);
    static constexpr char KHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * SHA256_DIGEST_LENGTH);
    for (unsigned char byte : digest) {
        // The high four bits come first, so the byte 0xAF becomes "af" and 0x05 keeps its leading
        // zero.
        out.push_back(KHex[byte >> 4]);
        out.push_back(KHex[byte & 0x0F]);
    }
    return out;
}

} // namespace Kavo::Cryptography
