// The rewards of one slot as a lazy sequence: every enumeration runs them through the reward
// pipeline again, telling it whether the slot is won at that moment. Two sequences are equal only
// when they are the same one, so a property holding them notifies at every recomputation.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kavo::LuckyDraw {

class LuckyDrawRewardSequence {
public:
    using Producer = std::function<std::vector<sys::Ref<Inventory::IInventoryItem>>()>;

    // The empty sequence.
    LuckyDrawRewardSequence() = default;
    explicit LuckyDrawRewardSequence(Producer producer)
        : producer_(std::make_shared<const Producer>(std::move(producer))) {}

    std::vector<sys::Ref<Inventory::IInventoryItem>> Enumerate() const {
        return producer_ ? (*producer_)() : std::vector<sys::Ref<Inventory::IInventoryItem>>();
    }

    bool operator==(const LuckyDrawRewardSequence& other) const { return producer_ == other.producer_; }

private:
    std::shared_ptr<const Producer> producer_;
};

} // namespace Kavo::LuckyDraw
