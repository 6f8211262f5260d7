/*
 * Derives observables from an upgrade's level properties. The lambdas hold the upgrade and
 * inventory weakly, so a lasting subscription does not keep either alive through them; once one is
 * gone, the result falls back to a value that offers no purchase.
 */
#include "Domain/LevelUpgrades/LevelUpgradeExtensions.h"

#include "rx/Operators.h"

namespace Kavo::Ringfort::LevelUpgrades {

namespace {

// The bound is tested first because GetCostForLevel throws above the maximum. With maxLevel 3,
// level 2 gives the price of level 3, and level 3 gives an empty list.
LevelUpgradeExtensions::Items NextCost(ILevelUpgrade& upgrade, std::int32_t level, std::int32_t maxLevel) {
    return level < maxLevel ? upgrade.GetCostForLevel(level + 1) : LevelUpgradeExtensions::Items{};
}

} // namespace

sys::Ref<rx::IObservable<bool>> LevelUpgradeExtensions::IsMaxLevel(const sys::Ref<ILevelUpgrade>& upgrade) {
    sys::WeakRef<ILevelUpgrade> weak = upgrade;
    // MaxLevel is read when a level arrives, so a change of the maximum alone emits nothing here.
    return rx::Select(upgrade->CurrentLevel(), [weak](const std::int32_t& level) {
        auto alive = weak.lock();
        return !alive || level >= alive->MaxLevel()->Value();
    });
}

sys::Ref<rx::IObservable<bool>> LevelUpgradeExtensions::CanAfford(
    const sys::Ref<ILevelUpgrade>& upgrade,
    const sys::Ref<Kavo::Inventory::IReadOnlyInventoryItemCollection>& inventory) {
    sys::WeakRef<ILevelUpgrade> weak = upgrade;
    sys::WeakRef<Kavo::Inventory::IReadOnlyInventoryItemCollection> weakInventory = inventory;
    return rx::Select(upgrade->CurrentLevel(), [weak, weakInventory](const std::int32_t& level) {
        auto alive = weak.lock();
        auto items = weakInventory.lock();
        // This test must precede the price lookup, which would throw for level + 1 at the maximum.
        if (!alive || !items || level >= alive->MaxLevel()->Value()) {
            return false;
        }
        return items->CanAfford(alive->GetCostForLevel(level + 1));
    });
}

sys::Ref<rx::IObservable<LevelUpgradeExtensions::Items>>
LevelUpgradeExtensions::GetCostForNextLevel(const sys::Ref<ILevelUpgrade>& upgrade) {
    sys::WeakRef<ILevelUpgrade> weak = upgrade;
    return rx::CombineLatest(upgrade->CurrentLevel(), upgrade->MaxLevel(),
                             [weak](const std::int32_t& level, const std::int32_t& maxLevel) {
                                 auto alive = weak.lock();
                                 return alive ? NextCost(*alive, level, maxLevel) : Items{};
                             });
}

} // namespace Kavo::Ringfort::LevelUpgrades
