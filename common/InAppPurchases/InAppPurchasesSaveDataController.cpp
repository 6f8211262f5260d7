/*
 * Watches the given non-consumable products and records the id of each one that becomes owned.
 * Initialize subscribes to their IsPurchased properties, and OnNonConsumablePurchased passes new
 * ids to the base class to be stored.
 */
#include "InAppPurchases/InAppPurchasesSaveDataController.h"

#include "system/Exceptions.h"

#include <algorithm>

namespace Kavo::InAppPurchases {

InAppPurchasesSaveDataController::InAppPurchasesSaveDataController(
    std::shared_ptr<InAppPurchasesSaveData> saveData,
    std::vector<sys::Ref<NonConsumableInAppPurchase>> nonConsumableInAppPurchases)
    : SaveDataController<InAppPurchasesSaveData>(std::move(saveData)),
      nonConsumableInAppPurchases_(std::move(nonConsumableInAppPurchases)) {
    // Asks the base for the data, since the parameter was moved into it.
    if (!SaveData()) {
        throw sys::ArgumentNullException("saveData");
    }
}

void InAppPurchasesSaveDataController::Initialize() {
    for (const auto& product : nonConsumableInAppPurchases_) {
        if (!product) {
            continue;
        }
        const std::string id = product->Id();
        // The subscriptions end with this controller, which the container owns and disposes.
        disposables_.Add(product->IsPurchased()->Subscribe([this, id](const bool& purchased) {
            // A change back to false is ignored, so this class does not take an id off the record.
            if (purchased) {
                OnNonConsumablePurchased(id);
            }
        }));
    }
    SetIsInitialized(true);
}

void InAppPurchasesSaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables_.Clear();
}

void InAppPurchasesSaveDataController::OnNonConsumablePurchased(const std::string& id) {
    auto& ids = SaveData()->PurchasedNonConsumableIds;
    // A property may report true again for an id already on the record, for example one loaded
    // from a save; that must neither add a duplicate nor signal a change.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        return;
    }
    OnSaveDataChanged(id, [&ids](const std::string& value) { ids.push_back(value); });
}

} // namespace Kavo::InAppPurchases
