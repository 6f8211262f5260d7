/*
 * Shows the shop card for the offer at index 0 of the category and keeps its visibility tied to
 * the first purchase option. OnModelChanged hides the card and stops when there is no offer or no
 * option; otherwise the subscription to IsAvailable drives it.
 */
#include "Ads/Presentation/NoAdsShopOfferPresenter.h"

#include "system/Cast.h"
#include "system/Log.h"
#include "system/Weakly.h"

namespace Kavo::Ads::Presentation {

void NoAdsShopOfferPresenter::OnModelChanged(const sys::Ref<Shop::IShopController>& model) {
    const auto& target = offerObject ? offerObject : GetGameObject();
    auto offer = model->FindOffer(CategoryId, 0);
    if (!offer) {
        // A start-up that installs no no-ads offer leaves nothing to sell: no empty card.
        target->SetActive(false);
        return;
    }
    const auto& options = offer->PurchaseOptions();
    // Checked before any use of front(), which needs a non-empty list.
    if (options.empty()) {
        target->SetActive(false);
        sys::Log::Error("NoAdsShopOfferPresenter on '" + Name() + "': offer " + offer->Id() +
                        " has no option");
        return;
    }
    if (inAppPurchasePurchaseOptionPresenter) {
        inAppPurchasePurchaseOptionPresenter->SetUp(
            offer, sys::As<Shop::InAppPurchasePurchaseOption>(options.front()));
    }
    // Only the first option counts; availability of further options does not affect the card.
    ModelSubscriptions().Add(options.front()->IsAvailable()->Subscribe(
        sys::Weakly(*this, [](NoAdsShopOfferPresenter& self, bool available) {
            if (!self.IsAlive()) {
                return;
            }
            const auto& target = self.offerObject ? self.offerObject : self.GetGameObject();
            target->SetActive(available);
        })));
}

} // namespace Kavo::Ads::Presentation
