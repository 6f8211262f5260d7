// One slot of a reward set: what it pays, its weight among the slots not yet won, and the rarity
// it is shown with.
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "system/Object.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Kavo::LuckyDraw {

class LuckyDrawItemConfig final : public sys::Object {
public:
    enum class Rarity : std::int32_t { Rare = 0, Epic = 1, Legendary = 2 };

    LuckyDrawItemConfig() = default;
    LuckyDrawItemConfig(Inventory::SerializableInventoryItemCollection rewards, float weight, Rarity rarity)
        : Weight(weight), ItemRarity(rarity), rewards_(std::move(rewards)) {}

    // In bundle order; the screen shows the first.
    const std::vector<sys::Ref<Inventory::IInventoryItem>>& Rewards() const { return rewards_.Items(); }
    const Inventory::SerializableInventoryItemCollection& RewardCollection() const { return rewards_; }

    float Weight = 0.0f;
    Rarity ItemRarity = Rarity::Rare;

private:
    Inventory::SerializableInventoryItemCollection rewards_;
};

} // namespace Kavo::LuckyDraw
