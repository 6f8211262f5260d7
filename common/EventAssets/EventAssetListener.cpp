#include "EventAssets/EventAssetListener.h"

namespace Kavo::EventAssets {

EventAssetListener::~EventAssetListener() {
    Detach();
}

void EventAssetListener::OnEventRaised() {
    auto actions = onEvent;
    for (const auto& action : actions) {
        if (action) {
            action();
        }
    }
    onEventRaised.Invoke();
}

void EventAssetListener::OnEnable() {
    if (!handler) {
        std::weak_ptr<engine::Component> weak = weak_from_this();
        EventAssetListener* raw = weak.expired() ? this : nullptr;
        handler = MakeCallback([weak, raw] {
            if (raw) {
                raw->OnEventRaised();
            } else if (auto self = weak.lock()) {
                static_cast<EventAssetListener*>(self.get())->OnEventRaised();
            }
        });
    }
    if (eventAsset) {
        eventAsset->Subscribe(handler);
        subscribedTo = eventAsset;
    }
}

void EventAssetListener::OnDisable() {
    Detach();
}

void EventAssetListener::OnDestroy() {
    Detach();
}

void EventAssetListener::Detach() {
    // The asset subscribed to, even if the field was changed since.
    if (subscribedTo && handler) {
        subscribedTo->Unsubscribe(handler);
    }
    subscribedTo = nullptr;
}

} // namespace Kavo::EventAssets
