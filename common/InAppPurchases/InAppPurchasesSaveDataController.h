// Appends the id of every non-consumable product that becomes owned to the purchases record,
// once each, and signals the change.
#pragma once

#include "InAppPurchases/InAppPurchasesSaveData.h"
#include "InAppPurchases/NonConsumableInAppPurchase.h"
#include "Initalizables/IInitializable.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"

#include <memory>
#include <vector>

namespace Kavo::InAppPurchases {

class InAppPurchasesSaveDataController final : public Saving::SaveDataController<InAppPurchasesSaveData>,
                                               public Initializables::IInitializable,
                                               public rx::IDisposable {
public:
    // Throws ArgumentNullException when saveData is null. Null products in the list are accepted,
    // and Initialize skips them.
    InAppPurchasesSaveDataController(
        std::shared_ptr<InAppPurchasesSaveData> saveData,
        std::vector<sys::Ref<NonConsumableInAppPurchase>> nonConsumableInAppPurchases);
    // Clears the subscriptions even if Dispose was not called, because their callbacks hold a raw
    // pointer to this object.
    ~InAppPurchasesSaveDataController() override { disposables_.Clear(); }

    void Initialize() override;
    // Drops the subscriptions but keeps the product list, so Initialize can subscribe again
    // afterwards.
    void Dispose() override;

private:
    void OnNonConsumablePurchased(const std::string& id);

    // Shared references, which keep the products alive as long as this controller.
    std::vector<sys::Ref<NonConsumableInAppPurchase>> nonConsumableInAppPurchases_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::InAppPurchases
