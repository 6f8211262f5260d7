/*
 * Turns 16-byte identifiers into text and back, and draws new ones from the kernel's random
 * source. Parsing trims the text, picks a layout by its length and ends in one hex decoder that
 * fills a byte array; a Guid is built from it just when that succeeds. Formatting walks the same
 * bytes in the same order, so text made here parses back to an equal value.
 */
#include "system/Guid.h"

#include "system/Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/random.h>

namespace sys {

namespace {

const char* const BadGuid =
    "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).";

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Two digits make one byte: "4f" gives 4 * 16 + 15 = 79. A bad digit stops the loop with earlier
// bytes already stored, so `out` is meaningful only when the result is true.
bool ParseHex32(std::string_view hex, std::array<std::uint8_t, 16>& out) {
    if (hex.size() != 32) {
        return false;
    }
    for (std::size_t i = 0; i < 16; ++i) {
        int hi = HexValue(hex[2 * i]);
        int lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return true;
}

bool ParseDashed(std::string_view text, std::array<std::uint8_t, 16>& out) {
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        return false;
    }
    std::string hex;
    // Only the four checked positions are dropped. A dash anywhere else stays in `hex` and makes
    // ParseHex32 fail.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 8 && i != 13 && i != 18 && i != 23) {
            hex += text[i];
        }
    }
    return ParseHex32(hex, out);
}

} // namespace

void SecureRandomBytes(void* buffer, std::size_t size) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        // getrandom may deliver fewer bytes than asked, so the offset and the remaining size both
        // follow `done`. An interrupted call is retried; any other failure leaves the loop, and
        // the device file then fills just the rest.
        ssize_t n = getrandom(bytes + done, size - done, 0);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    if (done == size) {
        return;
    }
    std::FILE* file = std::fopen("/dev/urandom", "rb");
    if (file != nullptr) {
        done += std::fread(bytes + done, 1, size - done, file);
        std::fclose(file);
    }
    if (done != size) {
        throw IOException("The system's secure random source is not available.");
    }
}

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    SecureRandomBytes(bytes.data(), bytes.size());
    // Keeps the low four random bits: 0xB7 becomes 0x07, then 0x47, so the 13th hex digit is 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    while (!text.empty() && std::strchr(" \t\r\n", text.front()) != nullptr) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::strchr(" \t\r\n", text.back()) != nullptr) {
        text.remove_suffix(1);
    }
    std::array<std::uint8_t, 16> bytes{};
    bool ok = false;
    if (text.size() == 32) {
        ok = ParseHex32(text, bytes);
    } else if (text.size() == 36) {
        ok = ParseDashed(text, bytes);
    } else if (text.size() == 38 &&
               ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        // Dropping the bracket at each end of 38 characters leaves the 36 that ParseDashed wants.
        ok = ParseDashed(text.substr(1, 36), bytes);
    }
    if (!ok) {
        return std::nullopt;
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    auto guid = TryParse(text);
    if (!guid) {
        throw FormatException(BadGuid);
    }
    return *guid;
}

std::string Guid::ToString(std::string_view format) const {
    static const char* const digits = "0123456789abcdef";
    char kind = format.empty() ? 'D' : format[0];
    if (format.size() > 1 || std::strchr("DdNnBbPp", kind) == nullptr) {
        throw FormatException(
            "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", "
            "\"X\" or \"x\".");
    }
    bool dashes = kind != 'N' && kind != 'n';
    std::string out;
    if (kind == 'B' || kind == 'b') {
        out += '{';
    } else if (kind == 'P' || kind == 'p') {
        out += '(';
    }
    for (std::size_t i = 0; i < 16; ++i) {
        // Dashes go before these byte indexes because 4, 2, 2 and 2 bytes make groups of 8, 4, 4
        // and 4 digits; the last 6 bytes make 12.
        if (dashes && (i == 4 || i == 6 || i == 8 || i == 10)) {
            out += '-';
        }
        out += digits[bytes_[i] >> 4];
        out += digits[bytes_[i] & 0x0F];
    }
    if (kind == 'B' || kind == 'b') {
        out += '}';
    } else if (kind == 'P' || kind == 'p') {
        out += ')';
    }
    return out;
}

// Mixes in the bytes one after another, so their order counts. The unsigned product wraps, which
// is well defined, and equal values give equal hashes as std::hash requires.
std::size_t Guid::Hash() const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : bytes_) {
        h = (h ^ b) * 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

} // namespace sys
