// A 128-bit identifier. NewGuid() draws a version-4 value from the system's secure random bytes
// (never the seeded game random). Text forms as the original's: "D" (default, lower case,
// 8-4-4-4-12), "N", "B", "P".
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

class Guid {
public:
    // The empty GUID (all zeros).
    constexpr Guid() = default;
    // From 16 bytes in text order (the first byte is the first two hex digits).
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid Empty() { return Guid(); }
    // IOException when the system gives no random bytes.
    static Guid NewGuid();
    // "D", "N", "B" or "P" forms, either case, surrounding white space allowed. FormatException otherwise.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    std::string ToString() const { return ToString("D"); }
    // "" or "D", "N", "B", "P" (upper-case letters are accepted as format names); FormatException otherwise.
    std::string ToString(std::string_view format) const;

    auto operator<=>(const Guid&) const = default;
    bool operator==(const Guid&) const = default;
    std::size_t Hash() const;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

// Fills a buffer with the system's secure random bytes (getrandom, else /dev/urandom).
void SecureRandomBytes(void* buffer, std::size_t size);

} // namespace sys

template <> struct std::hash<sys::Guid> {
    std::size_t operator()(const sys::Guid& g) const noexcept { return g.Hash(); }
};
