// The short duration text of timers: two units chosen by size ("1d 2h", "3h 4m", "1m 30s"), or
// seconds alone ("5s"). A negative span has nothing left to show and reads "0s".
#pragma once

#include "system/TimeSpan.h"

#include <string>

namespace Kavo::Extensions {

class TimeSpanExtensions {
public:
    static std::string Format(sys::TimeSpan timeSpan);
};

} // namespace Kavo::Extensions
