// An advert offer that the timed placement manager puts on screen by itself for a while.
#pragma once

#include "rx/Core.h"
#include "tasks/Task.h"

#include <cstdint>

namespace Kavo::Ads {

class ITimedAdPlacement : public virtual sys::Object {
public:
    virtual bool CanBeActivated() const = 0;
    // Among the placements that can be offered, the highest is chosen.
    virtual std::int32_t ShowPriority() const = 0;
    virtual float ActiveTimeInSeconds() const = 0;
    // Shows the advert; true once it was watched and its reward granted.
    virtual tasks::Task<bool> Watch() = 0;
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnAdWatched() = 0;
};

} // namespace Kavo::Ads
