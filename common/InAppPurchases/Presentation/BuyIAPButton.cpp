/*
 * Ties a button to its product between enable and disable: a click starts the purchase, and
 * availability drives the button and price. Without a product or button, nothing is connected.
 */
#include "InAppPurchases/Presentation/BuyIAPButton.h"

namespace Kavo::InAppPurchases::Presentation {

void BuyIAPButton::OnEnable() {
    auto iap = settings.iap;
    auto button = settings.button;
    if (!iap || !button) {
        return;
    }
    clickToken_ = button->OnClick().AddListener([iap] { iap->Purchase(std::nullopt); });
    listening_ = true;
    auto priceView = settings.priceView;
    // The subscription ends when this button is disabled or destroyed.
    subscriptions_.Add(iap->IsAvailable()->Subscribe([iap, button, priceView](const bool& available) {
        button->SetInteractable(available);
        if (priceView) {
            priceView->Set(iap->GetLocalizedPrice());
        }
    }));
}

void BuyIAPButton::OnDisable() {
    subscriptions_.Clear();
    // The flag is false when OnEnable returned early, as there is then no listener to remove.
    if (listening_ && settings.button) {
        settings.button->OnClick().RemoveListener(clickToken_);
    }
    listening_ = false;
}

} // namespace Kavo::InAppPurchases::Presentation
