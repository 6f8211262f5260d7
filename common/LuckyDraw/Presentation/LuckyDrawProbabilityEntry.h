// One line of the lucky draw's probabilities: a slot's first reward, its chance of being won by the
// next spin (0 once won) and its rarity.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "LuckyDraw/LuckyDrawItemConfig.h"

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

struct LuckyDrawProbabilityEntry {
    sys::Ref<Inventory::IInventoryItem> item;
    float probability = 0.0f;
    Kavo::LuckyDraw::LuckyDrawItemConfig::Rarity rarity = Kavo::LuckyDraw::LuckyDrawItemConfig::Rarity::Rare;

    bool operator==(const LuckyDrawProbabilityEntry& other) const {
        return item == other.item && probability == other.probability && rarity == other.rarity;
    }
};

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
