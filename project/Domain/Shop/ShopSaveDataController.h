// Counts the purchases of each shop offer into ShopSaveData, under the offer's "DOT" id.
#pragma once

#include "Domain/Shop/ShopSaveData.h"
#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Shop/IShopController.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"

namespace Kavo::Template::Shop {

class ShopSaveDataController final : public Kavo::Saving::SaveDataController<ShopSaveData>,
                                     public Initializables::IInitializable,
                                     public rx::IDisposable {
public:
    // Moves every saved count to its "DOT" key; counts of ids that meet there are summed.
    ShopSaveDataController(sys::Ref<Kavo::Shop::IShopController> shopController,
                           std::shared_ptr<ShopSaveData> saveData);
    // Its handler calls into it: it ends with it even when it was never disposed.
    ~ShopSaveDataController() override { subscription_.Clear(); }

    void Initialize() override;
    void Dispose() override;

private:
    void OnPurchased(const Kavo::Shop::ShopOfferPurchase& purchase);

    sys::Ref<Kavo::Shop::IShopController> shopController_;
    rx::CompositeDisposable subscription_;
};

} // namespace Kavo::Template::Shop
