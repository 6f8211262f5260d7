#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"

namespace Kavo::Shop::Presentation {

void ShopOfferInAppPurchasePurchaseOptionPresenter::OnPurchaseOptionChanged(
    const sys::Ref<InAppPurchasePurchaseOption>& purchaseOption) {
    priceSubscription_.Clear();
    if (!costText) {
        sys::Log::Error("ShopOfferInAppPurchasePurchaseOptionPresenter on '" + Name() +
                        "' has no price text");
        return;
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<InAppPurchasePurchaseOption> weakOption = purchaseOption;
    priceSubscription_.Add(
        purchaseOption->InAppPurchase()->IsAvailable()->Subscribe([weak, weakOption](const bool&) {
            auto self = std::static_pointer_cast<ShopOfferInAppPurchasePurchaseOptionPresenter>(weak.lock());
            auto option = weakOption.lock();
            if (self && self->IsAlive() && option && self->costText) {
                self->costText->Set(option->LocalizedPrice());
            }
        }));
}

} // namespace Kavo::Shop::Presentation
