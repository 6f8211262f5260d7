// A point in time with its UTC offset, as saved: 100-nanosecond ticks of the UTC time since
// 0001-01-01 and the offset in whole minutes.
#pragma once

#include <cstdint>

namespace serialization {

struct Timestamp {
    std::uint64_t UtcTicks = 0;
    std::int16_t OffsetMinutes = 0;

    // The largest tick count a date can have (9999-12-31 23:59:59.9999999).
    static constexpr std::uint64_t MaxTicks = 3155378975999999999ull;

    bool operator==(const Timestamp&) const = default;
};

} // namespace serialization
