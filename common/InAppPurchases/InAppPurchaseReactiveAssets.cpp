/*
 * Registers the loaders that let the asset database create the three reactive asset classes from
 * JSON. The manager and consumable assets share one helper, while the non-consumable asset has its
 * own loader because it reads an extra flag.
 */
#include "InAppPurchases/InAppPurchaseReactiveAssets.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "engine/AssetLoading.h"

namespace Kavo::InAppPurchases {

namespace {

// The value reader ignores its JSON and returns a null reference, so an asset loads without a
// value until one is set at run time.
template <class TAsset> void RegisterBoundAtRunTime(engine::AssetDatabase& db, const std::string& className) {
    using T = typename TAsset::ElementType;
    ReactiveAssets::RegisterReactiveAssetClass<TAsset>(
        db, className, [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<T>(); });
}

} // namespace

void RegisterInAppPurchasesAssetClasses(engine::AssetDatabase& db) {
    RegisterBoundAtRunTime<InAppPurchaseManagerReactiveAsset>(db, "InAppPurchaseManagerReactiveAsset");
    RegisterBoundAtRunTime<ConsumableInAppPurchaseReactiveAsset>(db, "ConsumableInAppPurchaseReactiveAsset");
    db.RegisterClass<NonConsumableInAppPurchaseReactiveAsset>(
        "NonConsumableInAppPurchaseReactiveAsset",
        [](NonConsumableInAppPurchaseReactiveAsset& asset, const nlohmann::json& json,
           engine::AssetLoadContext& ctx) {
            ReactiveAssets::ReadReactiveAssetFields<NonConsumableInAppPurchase>(
                asset, json, ctx, [](const nlohmann::json&, engine::AssetLoadContext&) {
                    return sys::Ref<NonConsumableInAppPurchase>();
                });
            auto it = json.find("SaveIsPurchasedLocally");
            // A missing key is allowed and means false, but a present value must be a real
            // boolean: 1, "true" and null are each reported through ctx.Fail. The check stands
            // before get<bool>(), which throws on other types.
            if (it != json.end() && !it->is_boolean()) {
                ctx.Fail("the \"SaveIsPurchasedLocally\" of a NonConsumableInAppPurchaseReactiveAsset must "
                         "be true or "
                         "false, not " +
                         it->dump());
            }
            asset.SetSaveIsPurchasedLocally(it != json.end() && it->get<bool>());
        });
}

} // namespace Kavo::InAppPurchases
