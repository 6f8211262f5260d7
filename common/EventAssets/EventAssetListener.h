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
        : sys::Object(other), engine::Behaviour(other), eventAsset_(other.eventAsset_),
          onEvent_(other.onEvent_) {}
    ~EventAssetListener() override;

    ENGINE_CLONEABLE(EventAssetListener)

    const sys::Ref<EventAsset>& GetEventAsset() const { return eventAsset_; }
    void SetEventAsset(sys::Ref<EventAsset> value) { eventAsset_ = std::move(value); }
    // The actions wired in the scene data.
    std::vector<std::function<void()>>& OnEvent() { return onEvent_; }

    void Subscribe(const EventCallback& callback) { onEventRaised_.Add(callback); }
    void Unsubscribe(const EventCallback& callback) { onEventRaised_.Remove(callback); }

    void OnEventRaised();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Detach();

    sys::Ref<EventAsset> eventAsset_;
    std::vector<std::function<void()>> onEvent_;
    CallbackList onEventRaised_;
    EventCallback handler_;
    sys::Ref<EventAsset> subscribedTo_;
};

} // namespace Kavo::EventAssets
