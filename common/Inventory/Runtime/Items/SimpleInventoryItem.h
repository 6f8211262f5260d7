// The run-time unique item (a hero, an unlock): held once, without an amount.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"

#include <string>
#include <utility>

namespace Kavo::Inventory {

class SimpleInventoryItem final : public IInventoryItem {
public:
    explicit SimpleInventoryItem(std::string id) : id_(std::move(id)) {}

    const std::string& Id() const override { return id_; }
    const std::string& TypeId() const override { return id_; }

private:
    std::string id_;
};

} // namespace Kavo::Inventory
