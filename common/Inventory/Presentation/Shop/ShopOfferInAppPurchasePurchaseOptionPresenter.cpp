/*
 * Ties the price text to the availability of the option's product; each new option replaces the
 * subscription of the one before.
 */
#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"

#include "system/Weakly.h"

namespace Kavo::Shop::Presentation {

void ShopOfferInAppPurchasePurchaseOptionPresenter::OnPurchaseOptionChanged(
    const sys::Ref<InAppPurchasePurchaseOption>& purchaseOption) {
    // Done before the text check, so the former option stops writing even when this call returns
    // early.
    priceSubscription_.Clear();
    if (!costText) {
        sys::Log::Error("ShopOfferInAppPurchasePurchaseOptionPresenter on '" + Name() +
                        "' has no price text");
        return;
    }
    // Weak, so that the subscription does not itself keep the option alive.
    std::weak_ptr<InAppPurchasePurchaseOption> weakOption = purchaseOption;
    priceSubscription_.Add(purchaseOption->InAppPurchase()->IsAvailable()->Subscribe(
        sys::Weakly(*this, [weakOption](ShopOfferInAppPurchasePurchaseOptionPresenter& self, const bool&) {
            auto option = weakOption.lock();
            if (self.IsAlive() && option && self.costText) {
                // The flag only signals the moment; the price is read from the option anew.
                self.costText->Set(option->LocalizedPrice());
            }
        })));
}

} // namespace Kavo::Shop::Presentation
