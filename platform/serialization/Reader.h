// Reads saved records from a byte span, checking every read against the bytes that remain.
// Any malformed input throws sys::SerializationException; nothing is read out of bounds.
#pragma once

#include "serialization/Writer.h"
#include "system/Assert.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace serialization {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : data_(data), end_(data.size()) {}

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return end_ - position_; }

    std::uint8_t ReadByte() {
        Require(1);
        return data_[position_++];
    }
    std::uint8_t PeekByte() {
        Require(1);
        return data_[position_];
    }

    template <class T> T ReadRaw() {
        static_assert(std::is_arithmetic_v<T>);
        Require(sizeof(T));
        T value;
        std::memcpy(&value, data_.data() + position_, sizeof(T));
        position_ += sizeof(T);
        return detail::ToLittleEndian(value);
    }
    // Whether the next int32 is -1 (an absent text, list or map); consumes it when so.
    bool TryReadNullMarker();

    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        Require(count);
        auto out = data_.subspan(position_, count);
        position_ += count;
        return out;
    }
    void Skip(std::size_t count) {
        Require(count);
        position_ += count;
    }

    // A variable-length integer within the signed 32-bit range.
    std::int32_t ReadVarInt();
    // A text; false when it is absent.
    bool ReadString(std::string& out);

    // A count of elements that each take at least `minElementSize` bytes: checked against the
    // bytes that remain before anything is allocated for it. -1 (absent) is returned as is.
    std::int32_t ReadCount(std::size_t minElementSize);

    // Confines reads to the next `count` bytes until the returned bound is restored.
    std::size_t Confine(std::size_t count) {
        Require(count);
        std::size_t old = end_;
        end_ = position_ + count;
        return old;
    }
    void Release(std::size_t oldEnd) {
        // Bounds nest: the one restored is the outer one, and it still lies within the data.
        SYS_ASSERT(oldEnd >= end_ && oldEnd <= data_.size());
        end_ = oldEnd;
    }

    // Nesting guard: a crafted file cannot recurse without bound.
    void Enter();
    void Leave() {
        SYS_ASSERT(depth_ > 0);
        --depth_;
    }

    // Member sizes of the records being read, innermost last.
    std::vector<std::uint32_t>& SizeStack() { return sizes_; }

    [[noreturn]] void Fail(const std::string& message) const;

    static constexpr int MaxDepth = 256;

private:
    void Require(std::size_t count) const {
        if (count > end_ - position_) {
            FailShort(count);
        }
    }
    [[noreturn]] void FailShort(std::size_t count) const;

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    int depth_ = 0;
    std::vector<std::uint32_t> sizes_;
};

} // namespace serialization
