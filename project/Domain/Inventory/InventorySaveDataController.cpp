/*
 * Keeps the save record in step with the live inventory through subscriptions. Initialize follows
 * the stacks already held, then listens for items added or removed; a stack's later changes arrive
 * through its own amount subscription. The set of followed ids stops a stack from being subscribed
 * twice.
 */
#include "Domain/Inventory/InventorySaveDataController.h"

#include "BigNumbers/MemoryPackableBigNumber.h"
#include "Inventory/Runtime/Items/SerializableSimpleInventoryItem.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <algorithm>
#include <type_traits>

namespace Kavo::Template::Inventory {

namespace {

using Kavo::BigNumbers::BigNumber;
using Kavo::Inventory::IInventoryItem;
using Kavo::Inventory::IStackableInventoryItem;

// These two classes count as unique items. An item that is neither one of them nor a followed
// stack type is left out of the record when added.
bool IsUniqueItem(const sys::Ref<IInventoryItem>& item) {
    return sys::As<Kavo::Inventory::SimpleInventoryItem>(item) ||
           sys::As<Kavo::Inventory::SerializableSimpleInventoryItem>(item);
}

} // namespace

InventorySaveDataController::InventorySaveDataController(
    std::shared_ptr<InventorySaveData> saveData,
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory)
    : SaveDataController<InventorySaveData>(std::move(saveData)), inventory_(std::move(inventory)) {
    if (!SaveData() || !inventory_) {
        throw sys::ArgumentNullException();
    }
}

template <class T> void InventorySaveDataController::Follow(const std::string& id) {
    // Marked before the amount is looked up, so an id whose lookup fails also counts as handled
    // and is not tried again when it is added later.
    subscribeStackableItemIds_.insert(id);
    auto amount = inventory_->GetStackableItemAmount<T>(id);
    if (!amount) {
        // The id's amount is already followed as another amount type; it cannot be saved as this one.
        sys::Log::Warning("The stack '" + id + "' cannot be saved: its amount is held as another type.");
        return;
    }
    // The current amount arrives during Subscribe, stored without a signal before initialisation.
    disposables_.Add(amount->Subscribe([this, id](const T& value) {
        if constexpr (std::is_same_v<T, BigNumber>) {
            SaveData()->BigNumberStackableItemAmounts.set(id, BigNumbers::ToMemoryPackableBigNumber(value));
        } else {
            SaveData()->IntStackableItemAmounts.set(id, value);
        }
        Save();
    }));
}

// Unique items held before this point are not appended here: their list changes only with the adds
// and removals observed from now on.
void InventorySaveDataController::Initialize() {
    for (const auto& stack : inventory_->GetStackableItems<BigNumber>()) {
        Follow<BigNumber>(stack->Id());
    }
    for (const auto& stack : inventory_->GetStackableItems<std::int32_t>()) {
        Follow<std::int32_t>(stack->Id());
    }
    disposables_.Add(inventory_->ObserveAdd()->Subscribe(
        [this](const Kavo::Inventory::InventoryItemChange& change) { OnItemAdded(change.item); }));
    disposables_.Add(inventory_->ObserveRemove()->Subscribe(
        [this](const Kavo::Inventory::InventoryItemChange& change) { OnItemRemoved(change.item); }));
    SetIsInitialized(true);
}

// Forgetting the ids along with the subscriptions lets a later Initialize follow every stack
// afresh.
void InventorySaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables_.Clear();
    subscribeStackableItemIds_.clear();
}

void InventorySaveDataController::OnItemAdded(const sys::Ref<IInventoryItem>& item) {
    // A followed stack reports its new amount itself, so another add of the same id needs nothing
    // here.
    if (!item || subscribeStackableItemIds_.contains(item->Id())) {
        return;
    }
    if (sys::As<IStackableInventoryItem<BigNumber>>(item)) {
        Follow<BigNumber>(item->Id());
    } else if (sys::As<IStackableInventoryItem<std::int32_t>>(item)) {
        Follow<std::int32_t>(item->Id());
    } else if (IsUniqueItem(item)) {
        SaveData()->SimpleInventoryItemIds.push_back(item->Id());
        Save();
    }
}

void InventorySaveDataController::OnItemRemoved(const sys::Ref<IInventoryItem>& item) {
    if (item && IsUniqueItem(item)) {
        auto& ids = SaveData()->SimpleInventoryItemIds;
        // Erases one entry per removed item: with "a", "a", "b" saved, removing one "a" leaves
        // "a", "b".
        if (auto it = std::find(ids.begin(), ids.end(), item->Id()); it != ids.end()) {
            ids.erase(it);
        }
    }
    // Signals for stacks too. A removed stack keeps its map entry, holding the last amount its
    // subscription reported, and its id stays followed.
    Save();
}

} // namespace Kavo::Template::Inventory
