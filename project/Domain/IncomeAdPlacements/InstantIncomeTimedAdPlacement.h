// The instant income offer: a timed placement whose watched advert grants a fixed amount of soft
// currency at once and shows it in the rewards pop-up.
#pragma once

#include "Ads/Placements/TimedAdPlacement.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Rewards/IRewardsPopUpController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Ringfort::AdPlacements {

class IInstantIncomeTimedAdPlacement : public virtual Ads::ITimedAdPlacement {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Kavo::Inventory::IInventoryItem>>>
    Reward() const = 0;
};

class InstantIncomeTimedAdPlacement final : public Ads::TimedAdPlacement,
                                            public IInstantIncomeTimedAdPlacement {
public:
    static constexpr float ActiveTime = 60.0f;

    InstantIncomeTimedAdPlacement(sys::Ref<Ads::IRewardedAd> rewardedAd,
                                  sys::Ref<Kavo::Inventory::IInventoryItemCollection> playerInventory,
                                  sys::Ref<Kavo::Inventory::IRewardsPopUpController> rewardsPopUpController);

    bool CanBeActivated() const override { return true; }
    float ActiveTimeInSeconds() const override { return ActiveTime; }
    // Initially 1000 "soft-currency".
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Kavo::Inventory::IInventoryItem>>>
    Reward() const override {
        return reward_;
    }

protected:
    // Grants the reward, then opens the rewards pop-up with it (not awaited).
    void OnSuccessfulWatch() override;

private:
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> playerInventory_;
    sys::Ref<Kavo::Inventory::IRewardsPopUpController> rewardsPopUpController_;
    sys::Ref<rx::ReactiveProperty<sys::Ref<Kavo::Inventory::IInventoryItem>>> reward_;
};

class InstantIncomeTimedAdPlacementReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IInstantIncomeTimedAdPlacement> {};

} // namespace Kavo::Ringfort::AdPlacements
