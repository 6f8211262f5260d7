/*
 * Decodes the primitive pieces of a record: null markers, variable-length integers, element counts
 * and text. Reads move position_ forward and are checked against end_, which lies before the end
 * of the data while a Confine is in force. Input that fails a check ends in Fail, which throws
 * with the current byte position.
 */
#include "serialization/Reader.h"

#include "system/Exceptions.h"

namespace serialization {

namespace {

// Picks the shortest UTF-8 form: 0x20AC falls in the three-byte range and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

void Reader::Fail(const std::string& message) const {
    throw sys::SerializationException(message + " (at byte " + std::to_string(position_) + ")");
}

void Reader::FailShort(std::size_t count) const {
    Fail("Unexpected end of data: " + std::to_string(count) + " bytes needed, " +
         std::to_string(end_ - position_) + " remain");
}

void Reader::Enter() {
    if (++depth_ > MaxDepth) {
        // Undone before throwing, so depth_ counts only the calls that succeeded; a caller whose
        // Enter threw must not call Leave. Level 256 is accepted, level 257 is not.
        --depth_;
        Fail("Records are nested too deeply");
    }
}

bool Reader::TryReadNullMarker() {
    Require(4);
    std::int32_t value;
    // Copied without moving position_, so that when the value is not -1 the caller can read the
    // same four bytes again as a count or length.
    std::memcpy(&value, data_.data() + position_, 4);
    if (detail::ToLittleEndian(value) != -1) {
        return false;
    }
    position_ += 4;
    return true;
}

std::int32_t Reader::ReadVarInt() {
    auto first = static_cast<std::int8_t>(ReadByte());
    // Bytes from -120 to 127 are the value itself; the eight below, 0x80 to 0x87, name the width
    // and signedness of the number that follows.
    if (first >= -120) {
        return first;
    }
    std::int64_t value = 0;
    switch (static_cast<std::uint8_t>(first)) {
    case 0x87:
        value = ReadRaw<std::uint8_t>();
        break;
    case 0x86:
        value = ReadRaw<std::int8_t>();
        break;
    case 0x85:
        value = ReadRaw<std::uint16_t>();
        break;
    case 0x84:
        value = ReadRaw<std::int16_t>();
        break;
    case 0x83:
        value = ReadRaw<std::uint32_t>();
        break;
    case 0x82:
        value = ReadRaw<std::int32_t>();
        break;
    case 0x81: {
        std::uint64_t wide = ReadRaw<std::uint64_t>();
        // Checked while still unsigned: eight 0xFF bytes would turn into -1 when cast and pass the
        // range check below.
        if (wide > static_cast<std::uint64_t>(INT32_MAX)) {
            Fail("Variable-length integer out of range");
        }
        value = static_cast<std::int64_t>(wide);
        break;
    }
    case 0x80:
        value = ReadRaw<std::int64_t>();
        break;
    default:
        Fail("Invalid variable-length integer code");
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        Fail("Variable-length integer out of range");
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t Reader::ReadCount(std::size_t minElementSize) {
    auto count = ReadRaw<std::int32_t>();
    if (count == -1) {
        return -1;
    }
    if (count < 0) {
        Fail("Invalid element count " + std::to_string(count));
    }
    // Multiplied in 64 bits: a count of 5 with 4-byte elements needs 20 bytes within the current
    // bound.
    if (static_cast<std::uint64_t>(count) * minElementSize > Remaining()) {
        Fail("Element count " + std::to_string(count) + " exceeds the " + std::to_string(Remaining()) +
             " bytes that remain");
    }
    return count;
}

bool Reader::ReadString(std::string& out) {
    auto head = ReadRaw<std::int32_t>();
    out.clear();
    if (head == -1) {
        return false;
    }
    if (head == 0) {
        return true;
    }
    if (head < 0) {
        // The complement restores the byte count: a head of -6 means 5 bytes of UTF-8.
        std::size_t bytes = static_cast<std::uint32_t>(~head);
        (void)ReadRaw<std::int32_t>(); // UTF-16 length: only a sizing hint for the original.
        auto span = ReadBytes(bytes);
        out.assign(reinterpret_cast<const char*>(span.data()), span.size());
        return true;
    }
    auto units = static_cast<std::size_t>(head);
    // A positive head counts two-byte UTF-16 units. Checking it first also bounds the reserve
    // below.
    if (units > Remaining() / 2) {
        Fail("Text length " + std::to_string(units) + " exceeds the bytes that remain");
    }
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t unit = ReadRaw<std::uint16_t>();
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units) {
            std::uint32_t low = ReadRaw<std::uint16_t>();
            if (low >= 0xDC00 && low < 0xE000) {
                ++i;
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
            // Not a pair: the next unit starts afresh (it may begin a pair of its own).
            position_ -= 2;
        }
        // A surrogate without its partner has no UTF-8 form, so U+FFFD takes its place.
        AppendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
    }
    return true;
}

} // namespace serialization
