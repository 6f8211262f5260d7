// Appends the little-endian byte image of saved records to a reusable buffer.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace serialization {

namespace detail {
template <class T> T ToLittleEndian(T value) {
    if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) {
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
        }
        std::memcpy(&value, bytes, sizeof(T));
    }
    return value;
}
} // namespace detail

class Writer {
public:
    // A record under construction: where its size header starts and how many members it has.
    struct RecordMark {
        std::size_t headerAt = 0;
        std::size_t memberCount = 0;
        std::size_t firstOffset = 0;
    };

    void WriteByte(std::uint8_t value) { buffer_.push_back(value); }

    template <class T> void WriteRaw(T value) {
        static_assert(std::is_arithmetic_v<T>);
        value = detail::ToLittleEndian(value);
        std::size_t at = buffer_.size();
        buffer_.resize(at + sizeof(T));
        std::memcpy(buffer_.data() + at, &value, sizeof(T));
    }

    void WriteBytes(std::span<const std::uint8_t> bytes) {
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    }

    // The serializer's variable-length integer.
    void WriteVarInt(std::int64_t value);
    // Text as UTF-8 with its byte count complemented and its UTF-16 length.
    void WriteString(std::string_view utf8);
    // The marker of an absent text, list or map.
    void WriteNullMarker() { WriteRaw<std::int32_t>(-1); }
    // The marker of an absent record.
    void WriteNullRecord() { WriteByte(0xFF); }

    // Record framing: Begin, then BeginMember before each member, then End fills in the sizes.
    RecordMark BeginRecord(std::size_t memberCount);
    void BeginMember() { offsets_.push_back(buffer_.size()); }
    void EndRecord(const RecordMark& mark);

    std::size_t Position() const { return buffer_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return buffer_; }
    // Empties the buffer and keeps its capacity.
    void Clear() {
        buffer_.clear();
        offsets_.clear();
    }
    std::vector<std::uint8_t> Take() {
        offsets_.clear();
        return std::move(buffer_);
    }

private:
    std::vector<std::uint8_t> buffer_;
    // Start offsets of the members of every record still open, innermost last.
    std::vector<std::size_t> offsets_;
};

} // namespace serialization
