/*
 * Adds each purchase reported by the shop controller to the saved counts and saves at once. The
 * constructor first brings the loaded keys to their stripped form, so that OnPurchased, which
 * looks up stripped ids, continues the old counts. Counting runs from Initialize to Dispose.
 */
#include "Domain/Shop/ShopSaveDataController.h"

#include "system/Exceptions.h"

#include <limits>

namespace Kavo::Template::Shop {

ShopSaveDataController::ShopSaveDataController(sys::Ref<Kavo::Shop::IShopController> shopController,
                                               std::shared_ptr<ShopSaveData> saveData)
    : SaveDataController<ShopSaveData>(std::move(saveData)), shopController_(std::move(shopController)) {
    // Checked before the save data is dereferenced below.
    if (!SaveData() || !shopController_) {
        throw sys::ArgumentNullException();
    }
    SaveData()->BoughtCountByOfferId = ShopSaveData::WithDotsStripped(SaveData()->BoughtCountByOfferId);
}

void ShopSaveDataController::Initialize() {
    subscription_.Add(shopController_->OnShopOfferPurchased()->Subscribe(
        [this](const Kavo::Shop::ShopOfferPurchase& purchase) { OnPurchased(purchase); }));
    SetIsInitialized(true);
}

void ShopSaveDataController::Dispose() {
    subscription_.Clear();
    SetIsInitialized(false);
}

void ShopSaveDataController::OnPurchased(const Kavo::Shop::ShopOfferPurchase& purchase) {
    if (!purchase.offer) {
        return;
    }
    std::int32_t& count =
        SaveData()->BoughtCountByOfferId[ShopSaveData::StripDotsFromOfferId(purchase.offer->Id())];
    // At the top of the range the count stays put, since one more would overflow a signed integer.
    if (count < std::numeric_limits<std::int32_t>::max()) {
        ++count;
    }
    Save();
}

} // namespace Kavo::Template::Shop
