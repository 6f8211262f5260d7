// An event asset that code can raise.
#pragma once

#include "EventAssets/ReadOnlyEventAsset.h"

namespace Kavo::EventAssets {

class EventAsset : public ReadOnlyEventAsset {
public:
    // Calls every subscribed callback, if any.
    void Invoke() const { onEventRaisedInternal().Invoke(); }
};

} // namespace Kavo::EventAssets
