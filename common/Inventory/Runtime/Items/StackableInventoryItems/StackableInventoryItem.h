// The run-time stack record: an id and an amount, immutable. A change of an amount builds a new
// record, so a record handed out earlier keeps the amount it had.
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/IStackableInventoryItem.h"

#include <string>
#include <utility>

namespace Kavo::Inventory {

template <class T> class StackableInventoryItem final : public IStackableInventoryItem<T> {
public:
    StackableInventoryItem(std::string id, T amount) : amount_(std::move(amount)), id_(std::move(id)) {}

    T Amount() const override { return amount_; }
    const std::string& Id() const override { return id_; }
    const std::string& TypeId() const override { return id_; }

private:
    T amount_;
    std::string id_;
};

} // namespace Kavo::Inventory
