/*
 * Joins the asset's callback list on enable and leaves it on disable or destruction, with
 * subscribedTo_ remembering which asset was joined.
 */
#include "EventAssets/EventAssetListener.h"

namespace Kavo::EventAssets {

EventAssetListener::~EventAssetListener() {
    Detach();
}

void EventAssetListener::OnEventRaised() {
    // Iterates over a copy, so an action may change onEvent_ without invalidating the loop.
    auto actions = onEvent_;
    for (const auto& action : actions) {
        if (action) {
            action();
        }
    }
    onEventRaised_.Invoke();
}

void EventAssetListener::OnEnable() {
    // Built once and reused, because Unsubscribe finds the handler by identity.
    if (!handler_) {
        std::weak_ptr<engine::Component> weak = weak_from_this();
        // With no shared owner there is nothing to lock, so the handler uses the raw pointer and
        // relies on the destructor's Detach.
        EventAssetListener* raw = weak.expired() ? this : nullptr;
        handler_ = MakeCallback([weak, raw] {
            if (raw) {
                raw->OnEventRaised();
            } else if (auto self = weak.lock()) {
                static_cast<EventAssetListener*>(self.get())->OnEventRaised();
            }
        });
    }
    if (eventAsset_) {
        eventAsset_->Subscribe(handler_);
        subscribedTo_ = eventAsset_;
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
    if (subscribedTo_ && handler_) {
        subscribedTo_->Unsubscribe(handler_);
    }
    subscribedTo_ = nullptr;
}

} // namespace Kavo::EventAssets
