// The daily rewards, one bundle per day of the ladder in order.
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "system/Object.h"

#include <vector>

namespace Kavo::DailyLoginRewards {

class DailyLoginRewardsConfig final : public sys::Object {
public:
    std::vector<Inventory::SerializableInventoryItemCollection> Rewards;
};

class DailyLoginRewardsConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<DailyLoginRewardsConfig> {};

} // namespace Kavo::DailyLoginRewards
