#include "Ads/Presentation/NoAdsShopOfferPresenter.h"

#include "system/Cast.h"
#include "system/Log.h"

namespace Kavo::Ads::Presentation {

void NoAdsShopOfferPresenter::OnModelChanged(const sys::Ref<Shop::IShopController>& model) {
    auto offer = model->FindOffer(CategoryId, 0);
    if (!offer) {
        sys::Log::Error(std::string("NoAdsShopOfferPresenter on '") + Name() +
                        "': the shop has no offer 0 in " + CategoryId);
        return;
    }
    const auto& options = offer->PurchaseOptions();
    if (options.empty()) {
        sys::Log::Error("NoAdsShopOfferPresenter on '" + Name() + "': offer " + offer->Id() +
                        " has no option");
        return;
    }
    if (inAppPurchasePurchaseOptionPresenter) {
        inAppPurchasePurchaseOptionPresenter->SetUp(
            offer, sys::As<Shop::InAppPurchasePurchaseOption>(options.front()));
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    ModelSubscriptions().Add(options.front()->IsAvailable()->Subscribe([weak](const bool& available) {
        auto self = std::static_pointer_cast<NoAdsShopOfferPresenter>(weak.lock());
        if (!self || !self->IsAlive()) {
            return;
        }
        const auto& target = self->offerObject ? self->offerObject : self->GetGameObject();
        target->SetActive(available);
    }));
}

} // namespace Kavo::Ads::Presentation
