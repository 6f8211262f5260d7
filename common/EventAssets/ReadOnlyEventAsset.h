// A parameterless event stored as an engine asset, so that designers can wire a plain
// notification between scene objects.
#pragma once

#include "EventAssets/CallbackList.h"
#include "engine/Asset.h"

namespace Kavo::EventAssets {

class ReadOnlyEventAsset : public engine::Asset {
public:
    void Subscribe(const EventCallback& callback) { onEventRaised.Add(callback); }
    void Unsubscribe(const EventCallback& callback) { onEventRaised.Remove(callback); }

protected:
    const CallbackList& onEventRaisedInternal() const { return onEventRaised; }

private:
    CallbackList onEventRaised;
};

} // namespace Kavo::EventAssets
