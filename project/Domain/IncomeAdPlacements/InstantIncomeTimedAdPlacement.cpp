/*
 * Grants the current reward when the base placement reports a watched advert, then shows the same
 * item in the rewards pop-up. The reward is a stackable item built once in the constructor and
 * held in a reactive property.
 */
#include "Domain/IncomeAdPlacements/InstantIncomeTimedAdPlacement.h"

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "system/Exceptions.h"

namespace Kavo::Ringfort::AdPlacements {

InstantIncomeTimedAdPlacement::InstantIncomeTimedAdPlacement(
    sys::Ref<Ads::IRewardedAd> rewardedAd,
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> playerInventory,
    sys::Ref<Kavo::Inventory::IRewardsPopUpController> rewardsPopUpController)
    : TimedAdPlacement(std::move(rewardedAd)), playerInventory_(std::move(playerInventory)),
      rewardsPopUpController_(std::move(rewardsPopUpController)),
      reward_(sys::MakeRef<rx::ReactiveProperty<sys::Ref<Kavo::Inventory::IInventoryItem>>>(
          sys::MakeRef<Kavo::Inventory::StackableInventoryItem<BigNumbers::BigNumber>>(
              "soft-currency", BigNumbers::BigNumber(1000)))) {
    if (!playerInventory_ || !rewardsPopUpController_) {
        throw sys::ArgumentNullException(!playerInventory_ ? "playerInventory" : "rewardsPopUpController");
    }
}

void InstantIncomeTimedAdPlacement::OnSuccessfulWatch() {
    // Read once, so the item shown is the one granted even if the property changes in between.
    const auto reward = reward_->Value();
    playerInventory_->Add(reward, std::string());
    // The grant is already made, so it doesn't depend on how or when the pop-up closes.
    rewardsPopUpController_->Show({reward}, std::nullopt).Forget();
}

} // namespace Kavo::Ringfort::AdPlacements
