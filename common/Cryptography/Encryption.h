// Digests for the sign-in nonce.
#pragma once

#include <string>
#include <string_view>

namespace Kavo::Cryptography {

class Encryption {
public:
    // SHA-256 of the UTF-8 bytes of input, as 64 lower-case hexadecimal digits.
    static std::string GenerateSHA256Hash(std::string_view input);
};

} // namespace Kavo::Cryptography
