/*
 * Starts the children's grants in turn without awaiting between them, then returns one task that
 * joins them.
 */
#include "Inventory/Runtime/Shop/PurchaseRewards/CompositePurchaseReward.h"

#include "tasks/WhenAll.h"

#include <algorithm>

namespace Kavo::Shop {

void CompositePurchaseReward::Remove(const sys::Ref<IPurchaseReward>& purchaseReward) {
    auto it = std::find(purchaseRewards_.begin(), purchaseRewards_.end(), purchaseReward);
    if (it != purchaseRewards_.end()) {
        purchaseRewards_.erase(it);
    }
}

tasks::Task<> CompositePurchaseReward::GrantReward() {
    // Without this, a second grant of two rewards would join four tasks, two of them old.
    grantRewardTasks_.clear();
    for (const auto& reward : purchaseRewards_) {
        grantRewardTasks_.push_back(reward->GrantReward());
    }
    return tasks::WhenAll(grantRewardTasks_);
}

} // namespace Kavo::Shop
