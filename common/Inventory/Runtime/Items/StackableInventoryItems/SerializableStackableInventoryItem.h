// The stack records that configuration data holds (asset files, table cells), with their text
// form: an id and an amount joined by a separator ("gems:25").
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/IStackableInventoryItem.h"

#include <string>
#include <string_view>
#include <utility>

namespace Kavo::Inventory {

namespace detail {
// Splits `value` at every `separator` into exactly an id and an amount text, else throws
// ArgumentException "Invalid data format: " with the whole input.
std::pair<std::string, std::string> SplitIdAndAmount(std::string_view value, char separator);
} // namespace detail

template <class T> class SerializableStackableInventoryItem : public IStackableInventoryItem<T> {
public:
    SerializableStackableInventoryItem() = default;
    SerializableStackableInventoryItem(std::string currencyId, T amount)
        : id_(std::move(currencyId)), amount_(std::move(amount)) {}

    const std::string& Id() const override { return id_; }
    void SetId(std::string value) { id_ = std::move(value); }
    T Amount() const override { return amount_; }
    void SetAmount(T value) { amount_ = std::move(value); }
    const std::string& TypeId() const override { return id_; }

private:
    std::string id_;
    T amount_{};
};

} // namespace Kavo::Inventory
