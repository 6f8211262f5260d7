// A parameterless event stored as an engine asset, so that designers can wire a plain
// notification between scene objects.
#pragma once

#include "EventAssets/CallbackList.h"
#include "engine/Asset.h"

namespace Kavo::EventAssets {

class ReadOnlyEventAsset : public engine::Asset {
public:
    void Subscribe(const EventCallback& callback) { onEventRaised_.Add(callback); }
    void Unsubscribe(const EventCallback& callback) { onEventRaised_.Remove(callback); }

protected:
    const CallbackList& onEventRaisedInternal() const { return onEventRaised_; }

private:
    CallbackList onEventRaised_;
};

} // namespace Kavo::EventAssets
