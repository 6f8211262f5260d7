#include "UI/Text/AmountView.h"

#include "system/NumberFormatting.h"

namespace Kavo::UI {

void AmountView::OnEnable() {
    TextViewBase::OnEnable();
    if (!amount) {
        return;
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    propertySubscription_ = amount->Subscribe([weak](const sys::Ref<AmountProperty>& property) {
        if (auto self = weak.lock()) {
            static_cast<AmountView&>(*self).OnProperty(property);
        }
    });
}

void AmountView::OnProperty(const sys::Ref<AmountProperty>& property) {
    if (amountSubscription_) {
        amountSubscription_->Dispose();
        amountSubscription_ = nullptr;
    }
    if (!property) {
        return;
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    amountSubscription_ = property->Subscribe([weak](const std::int32_t& value) {
        if (auto self = weak.lock()) {
            static_cast<AmountView&>(*self).SetText(sys::ToString(value), 0);
        }
    });
}

void AmountView::OnDisable() {
    DisposeSubscriptions();
    TextViewBase::OnDisable();
}

void AmountView::DisposeSubscriptions() {
    if (propertySubscription_) {
        propertySubscription_->Dispose();
        propertySubscription_ = nullptr;
    }
    if (amountSubscription_) {
        amountSubscription_->Dispose();
        amountSubscription_ = nullptr;
    }
}

} // namespace Kavo::UI
