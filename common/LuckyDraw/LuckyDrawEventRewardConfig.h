// A reward set that events point to: its slots in slot order and the price of each spin of an
// event, the last price standing for every later spin.
#pragma once

#include "LuckyDraw/LuckyDrawItemConfig.h"

#include <string>
#include <utility>
#include <vector>

namespace Kavo::LuckyDraw {

class LuckyDrawEventRewardConfig final : public sys::Object {
public:
    LuckyDrawEventRewardConfig() = default;
    LuckyDrawEventRewardConfig(std::string id, std::vector<sys::Ref<LuckyDrawItemConfig>> items,
                               std::vector<Inventory::SerializableInventoryItemCollection> costPerSpin)
        : Id(std::move(id)), items_(std::move(items)), costPerSpin_(std::move(costPerSpin)) {}

    // Slot index = position.
    const std::vector<sys::Ref<LuckyDrawItemConfig>>& Items() const { return items_; }
    const std::vector<Inventory::SerializableInventoryItemCollection>& CostPerSpin() const {
        return costPerSpin_;
    }

    std::string Id;

private:
    std::vector<sys::Ref<LuckyDrawItemConfig>> items_;
    std::vector<Inventory::SerializableInventoryItemCollection> costPerSpin_;
};

} // namespace Kavo::LuckyDraw
