/*
 * Encodes variable-length integers and text, and frames records. A record is a member count, one
 * variable-length size per member, then the members. Since sizes are known only at the end,
 * BeginRecord reserves a guess and EndRecord computes the sizes from the offsets BeginMember
 * pushed, widening the header if needed. Nested records share the offset stack, so they must end
 * innermost first.
 */
#include "serialization/Writer.h"

#include "system/Exceptions.h"

#include <string>

namespace serialization {

namespace {

// Must agree with PutVarInt branch by branch, because callers use this size to advance past what
// PutVarInt wrote.
std::size_t VarIntSize(std::int64_t value) {
    if (value >= -120 && value <= 127) {
        return 1;
    }
    if (value >= -128 && value <= 127) {
        return 2;
    }
    if (value >= INT16_MIN && value <= INT16_MAX) {
        return 3;
    }
    return 5;
}

// Takes the shortest of the forms below: 100 is the byte 64, 300 is 84 2C 01. Values from -128 to
// -121 need the 0x86 prefix, since their single bytes would read as width codes. The value must
// fit 32 bits.
void PutVarInt(std::uint8_t* out, std::int64_t value) {
    auto put = [&](auto v) {
        v = detail::ToLittleEndian(v);
        std::memcpy(out + 1, &v, sizeof v);
    };
    if (value >= -120 && value <= 127) {
        out[0] = static_cast<std::uint8_t>(static_cast<std::int8_t>(value));
    } else if (value >= -128 && value < -120) {
        out[0] = 0x86;
        out[1] = static_cast<std::uint8_t>(static_cast<std::int8_t>(value));
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        out[0] = 0x84;
        put(static_cast<std::int16_t>(value));
    } else {
        out[0] = 0x82;
        put(static_cast<std::int32_t>(value));
    }
}

// Counts of UTF-16 code units of UTF-8 text (a four-byte sequence is a surrogate pair).
std::int32_t Utf16Length(std::string_view utf8) {
    std::int64_t units = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes (10xxxxxx) add nothing, so each character is counted once, at its
        // lead byte.
        if ((c & 0xC0) != 0x80) {
            units += c >= 0xF0 ? 2 : 1;
        }
    }
    return static_cast<std::int32_t>(units);
}

} // namespace

void Writer::WriteVarInt(std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) {
        throw sys::SerializationException("Value " + std::to_string(value) +
                                          " does not fit a variable-length integer.");
    }
    std::uint8_t bytes[5];
    PutVarInt(bytes, value);
    buffer_.insert(buffer_.end(), bytes, bytes + VarIntSize(value));
}

void Writer::WriteString(std::string_view utf8) {
    if (utf8.empty()) {
        WriteRaw<std::int32_t>(0);
        return;
    }
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) {
        throw sys::SerializationException("Text is too long to save.");
    }
    // The complement keeps text apart from the other heads: one byte gives -2 and longer text goes
    // lower, never reaching 0 (empty) or -1 (absent).
    WriteRaw<std::int32_t>(~static_cast<std::int32_t>(utf8.size()));
    WriteRaw<std::int32_t>(Utf16Length(utf8));
    buffer_.insert(buffer_.end(), utf8.begin(), utf8.end());
}

Writer::RecordMark Writer::BeginRecord(std::size_t memberCount) {
    // The count is a single byte, and the limit keeps it clear of 0xFF, the absent record.
    if (memberCount > 249) {
        throw sys::SerializationException("A record holds at most 249 members, not " +
                                          std::to_string(memberCount) + ".");
    }
    WriteByte(static_cast<std::uint8_t>(memberCount));
    RecordMark mark{buffer_.size(), memberCount, offsets_.size()};
    // One byte per size is enough for most members; the header grows in EndRecord if not.
    buffer_.resize(buffer_.size() + memberCount);
    return mark;
}

void Writer::EndRecord(const RecordMark& mark) {
    // Nested records have already dropped their offsets, so what lies above firstOffset belongs to
    // this record alone.
    std::size_t written = offsets_.size() - mark.firstOffset;
    if (written != mark.memberCount) {
        throw sys::SerializationException("A record declared " + std::to_string(mark.memberCount) +
                                          " members but wrote " + std::to_string(written) + ".");
    }
    // An end mark, so that the last member's size is also a difference of two neighbouring
    // offsets.
    offsets_.push_back(buffer_.size());
    std::size_t header = 0;
    for (std::size_t k = 0; k < mark.memberCount; ++k) {
        std::size_t size = offsets_[mark.firstOffset + k + 1] - offsets_[mark.firstOffset + k];
        if (size > static_cast<std::size_t>(INT32_MAX)) {
            throw sys::SerializationException("A record member is too large to save.");
        }
        header += VarIntSize(static_cast<std::int64_t>(size));
    }
    if (header > mark.memberCount) {
        std::size_t extra = header - mark.memberCount;
        // Members of 3 and 200 bytes need 1 + 3 header bytes where 2 were reserved, so the members
        // move up by 2. Enclosing records' offsets lie before this header and stay valid; this
        // record's own are used only as differences.
        buffer_.insert(buffer_.begin() + static_cast<std::ptrdiff_t>(mark.headerAt + mark.memberCount), extra,
                       0);
    }
    std::uint8_t* out = buffer_.data() + mark.headerAt;
    for (std::size_t k = 0; k < mark.memberCount; ++k) {
        auto size =
            static_cast<std::int64_t>(offsets_[mark.firstOffset + k + 1] - offsets_[mark.firstOffset + k]);
        PutVarInt(out, size);
        out += VarIntSize(size);
    }
    offsets_.resize(mark.firstOffset);
}

} // namespace serialization
