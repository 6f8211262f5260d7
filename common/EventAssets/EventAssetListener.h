// Reacts to an event asset while enabled: first the wired actions, then the callbacks that code
// subscribed to the listener.
#pragma once

#include "EventAssets/EventAsset.h"
#include "engine/Behaviour.h"

#include <functional>
#include <vector>

namespace Kavo::EventAssets {

class EventAssetListener : public engine::Behaviour {
public:
    EventAssetListener() = default;
    // Copies the stored fields (the asset and the wired actions); code subscriptions stay behind.
    EventAssetListener(const EventAssetListener& other)
        : sys::Object(other), engine::Behaviour(other), eventAsset(other.eventAsset), onEvent(other.onEvent) {
    }
    ~EventAssetListener() override;

    ENGINE_CLONEABLE(EventAssetListener)

    const sys::Ref<EventAsset>& GetEventAsset() const { return eventAsset; }
    void SetEventAsset(sys::Ref<EventAsset> value) { eventAsset = std::move(value); }
    // The actions wired in the scene data.
    std::vector<std::function<void()>>& OnEvent() { return onEvent; }

    void Subscribe(const EventCallback& callback) { onEventRaised.Add(callback); }
    void Unsubscribe(const EventCallback& callback) { onEventRaised.Remove(callback); }

    void OnEventRaised();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Detach();

    sys::Ref<EventAsset> eventAsset;
    std::vector<std::function<void()>> onEvent;
    CallbackList onEventRaised;
    EventCallback handler;
    sys::Ref<EventAsset> subscribedTo;
};

} // namespace Kavo::EventAssets
