// Sessions of use of the app: how many so far, when the current one started, and whether it is
// the first of the player's day.
#pragma once

#include "rx/Core.h"
#include "system/DateTimeOffset.h"

#include <cstdint>

namespace Kavo::Sessions {

class ISessionProvider : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const = 0;
    // In UTC.
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> SessionStartTimestamp() const = 0;
    virtual bool IsFirstSessionOfTheDay() const = 0;
};

} // namespace Kavo::Sessions
