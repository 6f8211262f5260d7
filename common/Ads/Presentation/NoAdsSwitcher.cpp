#include "Ads/Presentation/NoAdsSwitcher.h"

namespace Kavo::Ads::Presentation {

void NoAdsSwitcher::OnModelChanged(const sys::Ref<InAppPurchases::NonConsumableInAppPurchase>& model) {
    // The subscription belongs to this model and ends with it (or when the switcher is disabled).
    ModelSubscriptions().Add(
        model->IsPurchased()->Subscribe([this](const bool& isPurchased) { Apply(isPurchased); }));
}

void NoAdsSwitcher::Apply(bool isPurchased) {
    for (const auto& object : settings.noAdsObjects) {
        if (object && object->IsAlive()) {
            object->SetActive(isPurchased);
        }
    }
    for (const auto& object : settings.adsObjects) {
        if (object && object->IsAlive()) {
            object->SetActive(!isPurchased);
        }
    }
}

} // namespace Kavo::Ads::Presentation
