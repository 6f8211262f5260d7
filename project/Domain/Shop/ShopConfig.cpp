/*
 * Reads the shop's offers from JSON into a ShopConfig. RegisterShopConfigAssetClasses gives the
 * asset database the reader, which takes the no-ads offer and the hard-currency list in turn and
 * resolves the product of each through Product. A section that is missing or null leaves its part
 * of the config empty, whereas a malformed one is reported through the load context.
 */
#include "Domain/Shop/ShopConfig.h"

#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Template::Shop {

namespace {

template <class TAsset>
sys::Ref<TAsset> Product(const nlohmann::json& offer, const char* name, engine::AssetLoadContext& ctx) {
    auto it = offer.find(name);
    // The iterator is dereferenced right after this check, so the code relies on Fail not
    // returning.
    if (it == offer.end() || !it->is_string()) {
        ctx.Fail(std::string("a shop offer needs its \"") + name + "\" (the path of its product asset)");
    }
    auto asset = ctx.Reference<TAsset>(*it);
    if (!asset) {
        ctx.Fail(std::string("the \"") + name + "\" of a shop offer names no product asset");
    }
    return asset;
}

sys::Ref<ShopConfig> ReadShopConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    auto config = sys::MakeRef<ShopConfig>();
    // A file whose root is not an object yields an empty config rather than a failure.
    if (!json.is_object()) {
        return config;
    }
    if (auto it = json.find("NoAdsOffer"); it != json.end() && !it->is_null()) {
        NonConsumableOfferConfig offer;
        offer.Title = ReactiveAssets::JsonText(*it, "Title", ctx);
        offer.NonConsumableInAppPurchase = Product<InAppPurchases::NonConsumableInAppPurchaseReactiveAsset>(
            *it, "NonConsumableInAppPurchase", ctx);
        config->NoAdsOffer = std::move(offer);
    }
    if (auto it = json.find("HardCurrencyOffers"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) {
            ctx.Fail("\"HardCurrencyOffers\" must be a list of offers, not " + it->dump());
        }
        // Offers are appended in file order, which is the order of display.
        for (const auto& entry : *it) {
            InventoryItemOfferConfig offer;
            offer.Title = ReactiveAssets::JsonText(entry, "Title", ctx);
            offer.ConsumableInAppPurchase = Product<InAppPurchases::ConsumableInAppPurchaseReactiveAsset>(
                entry, "ConsumableInAppPurchase", ctx);
            // Rewards may be left out; the offer then keeps its default-constructed collection.
            if (auto rewards = entry.find("Rewards"); rewards != entry.end()) {
                offer.Rewards = Kavo::Inventory::ReadSerializableInventoryItemCollection(*rewards, ctx);
            }
            config->HardCurrencyOffers.push_back(std::move(offer));
        }
    }
    return config;
}

} // namespace

void RegisterShopConfigAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<ShopConfigReactiveAsset>(db, "ShopConfigReactiveAsset",
                                                                        ReadShopConfig);
}

} // namespace Kavo::Template::Shop
