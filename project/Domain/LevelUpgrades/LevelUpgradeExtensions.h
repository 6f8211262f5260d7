// Views of a level upgrade that presenters follow: at the maximum, affordable, next price.
#pragma once

#include "Domain/LevelUpgrades/ILevelUpgrade.h"
#include "Inventory/Runtime/Items/Collections/IReadOnlyInventoryItemCollection.h"

#include <vector>

namespace Kavo::Ringfort::LevelUpgrades {

class LevelUpgradeExtensions {
public:
    using Items = std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>;

    // CurrentLevel at least MaxLevel, at each level change.
    static sys::Ref<rx::IObservable<bool>> IsMaxLevel(const sys::Ref<ILevelUpgrade>& upgrade);
    // Whether the inventory can pay the next level, at each level change; false at the maximum.
    static sys::Ref<rx::IObservable<bool>>
    CanAfford(const sys::Ref<ILevelUpgrade>& upgrade,
              const sys::Ref<Kavo::Inventory::IReadOnlyInventoryItemCollection>& inventory);
    // The price of the next level, or no items at the maximum; at each change of either level.
    static sys::Ref<rx::IObservable<Items>> GetCostForNextLevel(const sys::Ref<ILevelUpgrade>& upgrade);
};

} // namespace Kavo::Ringfort::LevelUpgrades
