/*
 * Takes payment by showing a rewarded advert: availability is checked first, then the advert runs,
 * and only a successful show uses the requirements.
 */
#include "Inventory/Runtime/Shop/PurchaseOptions/AdPurchaseOption.h"

#include "system/Exceptions.h"

namespace Kavo::Shop {

AdPurchaseOption::AdPurchaseOption(sys::Ref<Ads::IRewardedAd> ad,
                                   std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements)
    : PurchaseOption(std::move(requirements)), ad_(std::move(ad)) {
    if (!ad_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'ad')");
    }
}

tasks::Task<IPurchaseOption::Result> AdPurchaseOption::Fulfill() {
    if (!isAvailable_->Value()) {
        co_return Failure(NotAvailable);
    }
    const Ads::IRewardedAd::ShowResult shown = co_await ad_->Show();
    // Every other result ends here with the requirements unused, so a failed show starts no daily
    // or timed limit.
    if (shown != Ads::IRewardedAd::ShowResult::Success) {
        co_return Failure(AdFailedToShow);
    }
    UseRequirements();
    co_return Success();
}

} // namespace Kavo::Shop
