// The unique item record of configuration data.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"

#include <string>
#include <utility>

namespace Kavo::Inventory {

// Keeps one string that serves as both id and type id, so SetId changes the two together. A
// default-constructed record has an empty id until SetId is called.
class SerializableSimpleInventoryItem final : public IInventoryItem {
public:
    SerializableSimpleInventoryItem() = default;
    explicit SerializableSimpleInventoryItem(std::string id) : id_(std::move(id)) {}

    const std::string& Id() const override { return id_; }
    void SetId(std::string value) { id_ = std::move(value); }
    const std::string& TypeId() const override { return id_; }

private:
    std::string id_;
};

} // namespace Kavo::Inventory
