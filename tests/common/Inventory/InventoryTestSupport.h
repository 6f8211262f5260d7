// Builders and probes shared by the inventory tests.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "support/CultureScope.h"
#include "system/CultureInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace inventorytests {

using Kavo::BigNumbers::BigNumber;
using Kavo::Inventory::IInventoryItem;

template <class T> sys::Ref<IInventoryItem> Stack(const std::string& id, T amount) {
    return sys::MakeRef<Kavo::Inventory::StackableInventoryItem<T>>(id, amount);
}
inline sys::Ref<IInventoryItem> Int(const std::string& id, std::int32_t amount) {
    return Stack(id, amount);
}
inline sys::Ref<IInventoryItem> Float(const std::string& id, float amount) {
    return Stack(id, amount);
}
inline sys::Ref<IInventoryItem> Big(const std::string& id, BigNumber amount) {
    return Stack(id, amount);
}
inline sys::Ref<IInventoryItem> Unique(const std::string& id) {
    return sys::MakeRef<Kavo::Inventory::SimpleInventoryItem>(id);
}

// A signal as text: "id amount source", the amount written per kind ("-" for a unique item).
std::string Describe(const Kavo::Inventory::InventoryItemChange& change);

// Records every add and remove signal of a collection as "+..." and "-..." lines.
class SignalLog {
public:
    explicit SignalLog(Kavo::Inventory::IInventoryItemCollection& collection);
    ~SignalLog();
    std::vector<std::string> lines;

private:
    sys::Ref<rx::IDisposable> add_;
    sys::Ref<rx::IDisposable> remove_;
};

using testsupport::CultureScope;

} // namespace inventorytests
