/*
 * Builds the reactive colour on first request and routes its changes to ApplyColor through one
 * subscription, held until DisposeSubscription ends it.
 */
#include "ColorPalettes/ApplyShadedColorBehaviour.h"

namespace Kavo::ColorPalettes {

const sys::Ref<ReactiveShadedColor>& ApplyShadedColorBehaviour::ReactiveColor() {
    if (!reactiveColor_) {
        reactiveColor_ = sys::MakeRef<ReactiveShadedColor>(color);
        std::weak_ptr<engine::Component> weak = weak_from_this();
        // With no shared owner the weak pointer is empty, so the handler falls back to the plain
        // pointer, which stays valid only because the destructor disposes the subscription.
        ApplyShadedColorBehaviour* raw = weak.expired() ? this : nullptr;
        subscription_ = reactiveColor_->Color()->Subscribe([weak, raw](const engine::Color& c) {
            if (raw) {
                raw->ApplyColor(c);
            } else if (auto self = weak.lock()) {
                static_cast<ApplyShadedColorBehaviour&>(*self).ApplyColor(c);
            }
        });
    }
    return reactiveColor_;
}

void ApplyShadedColorBehaviour::DisposeSubscription() {
    if (subscription_) {
        subscription_->Dispose();
        // Cleared so that the destructor's call after OnDestroy finds nothing left to dispose.
        subscription_ = nullptr;
    }
}

} // namespace Kavo::ColorPalettes
