/*
 * Registers the asset classes of the income buff, its config and the instant income offer, and
 * reads the buff's config from JSON. Number supplies each field, falling back to a neutral value
 * where the JSON has none.
 */
#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"
#include "Domain/IncomeAdPlacements/InstantIncomeTimedAdPlacement.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Ringfort::AdPlacements {

namespace {

float Number(const nlohmann::json& json, const char* name, float fallback, engine::AssetLoadContext& ctx) {
    auto it = json.find(name);
    // An explicit null counts as left out, so it takes the fallback and is not reported as a wrong
    // type.
    if (it == json.end() || it->is_null()) {
        return fallback;
    }
    if (!it->is_number()) {
        ctx.Fail(std::string("\"") + name + "\" must be a number, not " + it->dump());
    }
    return it->get<float>();
}

} // namespace

void RegisterIncomeAdPlacementsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<IncomeBuffAdPlacementConfigReactiveAsset>(
        db, "IncomeBuffAdPlacementConfigReactiveAsset",
        [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            auto config = sys::MakeRef<IncomeBuffAdPlacementConfig>();
            // JSON that is not an object leaves the config at its defaults.
            if (json.is_object()) {
                config->AddedTimePerAdInSeconds = Number(json, "AddedTimePerAdInSeconds", 0.0f, ctx);
                config->MaxActiveTimeInSeconds = Number(json, "MaxActiveTimeInSeconds", 0.0f, ctx);
                // The fallback is 1, not 0, so a config without a multiplier leaves income
                // unchanged instead of wiping it out.
                config->IncomeMultiplier = Number(json, "IncomeMultiplier", 1.0f, ctx);
            }
            return config;
        });
    ReactiveAssets::RegisterReactiveAssetClass<IncomeBuffAdPlacementReactiveAsset>(
        db, "IncomeBuffAdPlacementReactiveAsset");
    ReactiveAssets::RegisterReactiveAssetClass<InstantIncomeTimedAdPlacementReactiveAsset>(
        db, "InstantIncomeTimedAdPlacementReactiveAsset");
}

} // namespace Kavo::Ringfort::AdPlacements
