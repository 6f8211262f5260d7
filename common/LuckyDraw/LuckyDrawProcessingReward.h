// The record that every reward shown or paid by the lucky draw passes through its pipeline: one
// reward, and whether its slot is already won. Processors may hand back another item.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"

namespace Kavo::LuckyDraw {

class LuckyDrawProcessingReward final : public sys::Object {
public:
    sys::Ref<Inventory::IInventoryItem> Item;
    bool IsClaimed = false;
};

} // namespace Kavo::LuckyDraw
