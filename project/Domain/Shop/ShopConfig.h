// The designers' description of the shop's real-money offers: the hard-currency packs in display
// order and the no-ads offer. Each offer's id is the id of its store product's asset.
#pragma once

#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "system/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace Kavo::Template::Shop {

struct OfferConfig {
    // The text shown for the offer.
    std::string Title;
};

struct ConsumableOfferConfig : OfferConfig {
    sys::Ref<InAppPurchases::ConsumableInAppPurchaseReactiveAsset> ConsumableInAppPurchase;

    const std::string& Id() const { return ConsumableInAppPurchase->Id(); }
};

struct InventoryItemOfferConfig : ConsumableOfferConfig {
    // What a purchase grants.
    Kavo::Inventory::SerializableInventoryItemCollection Rewards;
};

struct NonConsumableOfferConfig : OfferConfig {
    sys::Ref<InAppPurchases::NonConsumableInAppPurchaseReactiveAsset> NonConsumableInAppPurchase;

    const std::string& Id() const { return NonConsumableInAppPurchase->Id(); }
};

class ShopConfig final : public sys::Object {
public:
    // Absent when the file names no no-ads product.
    std::optional<NonConsumableOfferConfig> NoAdsOffer;
    std::vector<InventoryItemOfferConfig> HardCurrencyOffers;
};

class ShopConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<ShopConfig> {};

// Registers "ShopConfigReactiveAsset": {"NoAdsOffer": {"Title", "NonConsumableInAppPurchase": path},
// "HardCurrencyOffers": [{"Title", "ConsumableInAppPurchase": path, "Rewards": <item bundle>}]}.
// An offer without its product asset fails the load.
void RegisterShopConfigAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Template::Shop
