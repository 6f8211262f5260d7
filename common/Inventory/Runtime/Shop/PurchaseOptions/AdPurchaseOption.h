// An option paid by watching a rewarded advert to its end.
#pragma once

#include "Ads/IRewardedAd.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/PurchaseOption.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Shop {

class AdPurchaseOption final : public PurchaseOption {
public:
    AdPurchaseOption(sys::Ref<Ads::IRewardedAd> ad,
                     std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements = {});

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return isAvailable_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> CanBeFulfilled() const override { return canBeFulfilled_; }
    const sys::Ref<Ads::IRewardedAd>& Ad() const { return ad_; }

protected:
    tasks::Task<Result> Fulfill() override;
    // Availability depends on the requirements alone; whether the advert is ready to show plays no
    // part and only comes out when Fulfill shows it.
    void UpdateIsAvailable() override { isAvailable_->SetValue(AreRequirementsFulfilled()); }

private:
    // Stays true, since an advert costs the player no items that could run short.
    sys::Ref<rx::ReactiveProperty<bool>> canBeFulfilled_ = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    // Starts false, so Fulfill refuses until UpdateIsAvailable has run with the requirements
    // fulfilled.
    sys::Ref<rx::ReactiveProperty<bool>> isAvailable_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<Ads::IRewardedAd> ad_;
};

} // namespace Kavo::Shop
