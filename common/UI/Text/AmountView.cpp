/*
 * Keeps two nested subscriptions: the outer one delivers the current property, the inner one
 * writes that property's values as text. Both last only while the view is enabled.
 */
#include "UI/Text/AmountView.h"

#include "system/NumberFormatting.h"
#include "system/Weakly.h"

namespace Kavo::UI {

void AmountView::OnEnable() {
    TextViewBase::OnEnable();
    if (!amount) {
        return;
    }
    propertySubscription_ = amount->Subscribe(sys::Weakly(*this, &AmountView::OnProperty));
}

void AmountView::OnProperty(const sys::Ref<AmountProperty>& property) {
    // Ends the old property's subscription first, or its later values would still overwrite the
    // text.
    if (amountSubscription_) {
        amountSubscription_->Dispose();
        amountSubscription_ = nullptr;
    }
    if (!property) {
        return;
    }
    amountSubscription_ = property->Subscribe(sys::Weakly(
        *this, [](AmountView& self, const std::int32_t& value) { self.SetText(sys::ToString(value), 0); }));
}

void AmountView::OnDisable() {
    DisposeSubscriptions();
    TextViewBase::OnDisable();
}

void AmountView::DisposeSubscriptions() {
    // The outer one goes first, so no new property can arrive and subscribe again.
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
