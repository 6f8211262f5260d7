// A reward that adds itself to the inventory, naming its purchase as the faucet.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseRewards/IReadOnlyPurchaseReward.h"
#include "tasks/Task.h"

namespace Kavo::Shop {

class IPurchaseReward : public virtual IReadOnlyPurchaseReward {
public:
    // Completes when the reward is in the inventory; fails, with the signal not raised, when the
    // inventory refuses it.
    virtual tasks::Task<> GrantReward() = 0;
};

} // namespace Kavo::Shop
