// Several rewards granted together, in list order, awaited as one.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseRewards/IPurchaseReward.h"

#include <vector>

namespace Kavo::Shop {

class CompositePurchaseReward final : public IPurchaseReward {
public:
    CompositePurchaseReward() = default;
    explicit CompositePurchaseReward(std::vector<sys::Ref<IPurchaseReward>> purchaseRewards)
        : purchaseRewards_(std::move(purchaseRewards)) {}

    void Add(sys::Ref<IPurchaseReward> purchaseReward) {
        purchaseRewards_.push_back(std::move(purchaseReward));
    }
    // Removes the first occurrence.
    void Remove(const sys::Ref<IPurchaseReward>& purchaseReward);
    const std::vector<sys::Ref<IPurchaseReward>>& PurchaseRewards() const { return purchaseRewards_; }

    tasks::Task<> GrantReward() override;

private:
    std::vector<sys::Ref<IPurchaseReward>> purchaseRewards_;
    // Reused by every grant; the join copies it.
    std::vector<tasks::Task<>> grantRewardTasks_;
};

} // namespace Kavo::Shop
