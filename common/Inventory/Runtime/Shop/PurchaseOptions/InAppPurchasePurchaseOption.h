// An option paid through a store product. It checks no requirement before buying (the store
// decides); its availability is the product's, held back by unmet requirements. The store
// purchase is confirmed only once the offer's rewards were granted, so a grant that fails leaves
// it pending and the store delivers it again at the next start.
#pragma once

#include "InAppPurchases/IInAppPurchase.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/PurchaseOption.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <string>

namespace Kavo::Shop {

class InAppPurchasePurchaseOption final : public PurchaseOption {
public:
    InAppPurchasePurchaseOption(sys::Ref<InAppPurchases::IInAppPurchase> inAppPurchaseAsset,
                                std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements = {});

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return isAvailable_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> CanBeFulfilled() const override { return canBeFulfilled_; }
    const sys::Ref<InAppPurchases::IInAppPurchase>& InAppPurchase() const { return inAppPurchase_; }
    std::string LocalizedPrice() const { return inAppPurchase_->GetLocalizedPrice(); }

    void Initialize() override;
    void Dispose() override;

    void OnRewardsGranted() override { inAppPurchase_->ConfirmPurchase(); }
    void OnRewardsNotGranted() override;

protected:
    tasks::Task<Result> Fulfill() override;
    void UpdateIsAvailable() override;

private:
    sys::Ref<rx::ReactiveProperty<bool>> canBeFulfilled_ = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<rx::ReactiveProperty<bool>> isAvailable_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<InAppPurchases::IInAppPurchase> inAppPurchase_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Shop
