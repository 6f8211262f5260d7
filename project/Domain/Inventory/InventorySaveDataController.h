// Mirrors the player's inventory into InventorySaveData: the amount of every whole-number and
// big-number stack, and the ids of owned unique items. Fractional stacks are not saved.
#pragma once

#include "Domain/Inventory/InventorySaveData.h"
#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"

#include <set>
#include <string>

namespace Kavo::Template::Inventory {

class InventorySaveDataController final : public Kavo::Saving::SaveDataController<InventorySaveData>,
                                          public Initializables::IInitializable,
                                          public rx::IDisposable {
public:
    InventorySaveDataController(std::shared_ptr<InventorySaveData> saveData,
                                sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory);
    // Its handlers call into it: they end with it even when it was never disposed.
    ~InventorySaveDataController() override { disposables_.Clear(); }

    // Stores every stack's current amount without a signal, then signals once.
    void Initialize() override;
    void Dispose() override;

private:
    template <class T> void Follow(const std::string& id);
    void OnItemAdded(const sys::Ref<Kavo::Inventory::IInventoryItem>& item);
    void OnItemRemoved(const sys::Ref<Kavo::Inventory::IInventoryItem>& item);

    sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory_;
    std::set<std::string> subscribeStackableItemIds_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Template::Inventory
