// The reactive assets of the purchase manager and of the store products; a product asset's id is
// its store product id.
#pragma once

#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InAppPurchases/NonConsumableInAppPurchase.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::InAppPurchases {

// The store id of the product that removes adverts.
inline constexpr const char* NoAdsProductId = "com.hollowpine.template.noads";

class InAppPurchaseManagerReactiveAsset : public ReactiveAssets::ReactiveAsset<InAppPurchaseManager> {};

class ConsumableInAppPurchaseReactiveAsset : public ReactiveAssets::ReactiveAsset<ConsumableInAppPurchase> {};

class NonConsumableInAppPurchaseReactiveAsset
    : public ReactiveAssets::ReactiveAsset<NonConsumableInAppPurchase> {
public:
    // Whether the saved purchase record counts at start.
    bool SaveIsPurchasedLocally() const { return saveIsPurchasedLocally_; }
    void SetSaveIsPurchasedLocally(bool value) { saveIsPurchasedLocally_ = value; }

private:
    bool saveIsPurchasedLocally_ = false;
};

// Registers "InAppPurchaseManagerReactiveAsset", "ConsumableInAppPurchaseReactiveAsset" and
// "NonConsumableInAppPurchaseReactiveAsset" (with "SaveIsPurchasedLocally"); the values are bound
// at run time.
void RegisterInAppPurchasesAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::InAppPurchases
