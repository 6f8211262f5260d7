/*
 * Encodes points in time and reads the frame around a record's members. Both time types share one
 * 16-byte form, as sys::DateTimeOffset is converted to and from Timestamp. For records,
 * ReadRecordHeader pushes the member sizes on the reader's SizeStack, the member visitor looks
 * them up by index, and SkipRecordTail pops them, so the two calls must come in pairs, also when
 * records nest.
 */
#include "serialization/Codec.h"

namespace serialization {

void Codec<Timestamp>::Write(Writer& w, const Timestamp& v) {
    if (v.UtcTicks > Timestamp::MaxTicks) {
        throw sys::SerializationException("Timestamp out of range.");
    }
    w.WriteRaw<std::uint64_t>(v.UtcTicks);
    w.WriteRaw<std::int16_t>(v.OffsetMinutes);
    // Pads 8 bytes of ticks and 2 of offset to the 16 that MinSize states; Read skips these six.
    for (int i = 0; i < 6; ++i) {
        w.WriteByte(0);
    }
}

void Codec<Timestamp>::Read(Reader& r, Timestamp& v) {
    // The two top bits are a date kind that a point with an offset does not use.
    std::uint64_t ticks = r.ReadRaw<std::uint64_t>() & 0x3FFFFFFFFFFFFFFFull;
    auto offset = r.ReadRaw<std::int16_t>();
    r.Skip(6);
    if (ticks > Timestamp::MaxTicks) {
        r.Fail("Timestamp out of range");
    }
    // 840 minutes is 14 hours, the furthest offset accepted either way.
    if (offset < -840 || offset > 840) {
        r.Fail("Timestamp offset out of range");
    }
    v.UtcTicks = ticks;
    v.OffsetMinutes = offset;
}

void Codec<sys::DateTimeOffset>::Write(Writer& w, const sys::DateTimeOffset& v) {
    auto minutes = v.Offset().Ticks() / sys::TimeSpan::TicksPerMinute;
    Codec<Timestamp>::Write(
        w, Timestamp{static_cast<std::uint64_t>(v.UtcTicks()), static_cast<std::int16_t>(minutes)});
}

void Codec<sys::DateTimeOffset>::Read(Reader& r, sys::DateTimeOffset& v) {
    Timestamp t;
    Codec<Timestamp>::Read(r, t);
    sys::TimeSpan offset(static_cast<std::int64_t>(t.OffsetMinutes) * sys::TimeSpan::TicksPerMinute);
    // DateTime takes the local clock time, so 12:00 UTC with an offset of 120 becomes 14:00. Near
    // the ends of the range that sum may not fit, and the exception becomes a read failure.
    try {
        v = sys::DateTimeOffset(sys::DateTime(static_cast<std::int64_t>(t.UtcTicks) + offset.Ticks()),
                                offset);
    } catch (const sys::Exception&) {
        r.Fail("Timestamp out of range");
    }
}

namespace detail {

void ReadRecordHeader(Reader& reader, std::size_t& sizesAt, std::size_t& present) {
    std::uint8_t count = reader.ReadByte();
    if (count > 249) {
        reader.Fail("Invalid record member count " + std::to_string(count));
    }
    auto& sizes = reader.SizeStack();
    // An index rather than a pointer, since nested records push on the same stack and may move its
    // storage.
    sizesAt = sizes.size();
    // 64 bits wide because 249 sizes of up to 2147483647 would overflow 32.
    std::uint64_t total = 0;
    for (std::uint8_t k = 0; k < count; ++k) {
        std::int32_t size = reader.ReadVarInt();
        if (size < 0) {
            reader.Fail("Negative member size " + std::to_string(size));
        }
        total += static_cast<std::uint32_t>(size);
        sizes.push_back(static_cast<std::uint32_t>(size));
    }
    if (total > reader.Remaining()) {
        reader.Fail("Record members claim " + std::to_string(total) + " bytes, " +
                    std::to_string(reader.Remaining()) + " remain");
    }
    present = count;
}

// Skips members this build does not know: with 5 present and 3 known, numbers 3 and 4. With fewer
// present than known, nothing is skipped.
void SkipRecordTail(Reader& reader, std::size_t sizesAt, std::size_t present, std::size_t known) {
    auto& sizes = reader.SizeStack();
    for (std::size_t k = known; k < present; ++k) {
        reader.Skip(sizes[sizesAt + k]);
    }
    // Drops this record's sizes, leaving the enclosing record's on top.
    sizes.resize(sizesAt);
}

} // namespace detail

} // namespace serialization
