// Something the player buys level by level with inventory items.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "rx/Core.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Ringfort::LevelUpgrades {

class ILevelUpgrade : public virtual sys::Object {
public:
    virtual const std::string& Id() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> MaxLevel() const = 0;
    // The price of reaching `level`; ArgumentOutOfRangeException outside 0..MaxLevel.
    virtual std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>
    GetCostForLevel(std::int32_t level) const = 0;
    // Buys the next level, all or nothing; false at the maximum or when the cost cannot be paid.
    virtual bool TryUpgrade() = 0;
    // Back to level 0, without a refund.
    virtual void Reset() = 0;
};

} // namespace Kavo::Ringfort::LevelUpgrades
