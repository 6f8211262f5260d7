/*
 * Turns each claim signal of the model into inventory additions, made inside the subscriber
 * itself. The constructor refuses a null model or inventory, Initialize subscribes, and Dispose or
 * destruction ends the subscription, whose callback holds a plain `this`.
 */
#include "LuckyDraw/LuckyDrawRewardsGranter.h"

#include "system/Exceptions.h"

#include <utility>

namespace Kavo::LuckyDraw {

LuckyDrawRewardsGranter::LuckyDrawRewardsGranter(
    sys::Ref<ILuckyDrawController> luckyDrawController,
    sys::Ref<Inventory::IInventoryItemCollection> playerInventory)
    : luckyDrawController_(std::move(luckyDrawController)), playerInventory_(std::move(playerInventory)) {
    if (!luckyDrawController_ || !playerInventory_) {
        throw sys::ArgumentNullException(
            "Value cannot be null. (Parameter '" +
            std::string(!luckyDrawController_ ? "luckyDrawController" : "playerInventory") + "')");
    }
}

void LuckyDrawRewardsGranter::Initialize() {
    // Clearing first keeps a second Initialize from paying each slot twice.
    subscription_.Clear();
    subscription_.Add(
        luckyDrawController_->OnSlotClaimed()->Subscribe([this](const LuckyDrawRewardSequence& rewards) {
            for (const auto& reward : rewards.Enumerate()) {
                if (reward) {
                    playerInventory_->Add(reward, Faucet);
                }
            }
        }));
}

} // namespace Kavo::LuckyDraw
