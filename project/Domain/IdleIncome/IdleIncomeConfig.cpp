/*
 * Turns the JSON of an idle income config into its two limits and registers the asset classes of
 * the config and the controller. A limit that is left out becomes 0, and with a maximum of 0 the
 * controller has no time to pay for and makes no offer.
 */
#include "Domain/IdleIncome/IdleIncomeConfig.h"

#include "Domain/IdleIncome/IdleIncomeController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Ringfort::IdleIncome {

namespace {

float Seconds(const nlohmann::json& json, const char* name, engine::AssetLoadContext& ctx) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return 0.0f;
    }
    // The negated comparison also turns away a NaN, which a plain test for below 0 would let
    // through.
    if (!it->is_number() || !(it->get<double>() >= 0.0)) {
        ctx.Fail(std::string("\"") + name + "\" must be a number of seconds not below 0, not " + it->dump());
    }
    return it->get<float>();
}

} // namespace

void RegisterIdleIncomeAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<IdleIncomeConfigReactiveAsset>(
        db, "IdleIncomeConfigReactiveAsset", [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            auto config = sys::MakeRef<IdleIncomeConfig>();
            if (json.is_object()) {
                config->MaxIdleTimeSeconds = Seconds(json, "MaxIdleTimeSeconds", ctx);
                config->MinIdleTimeSeconds = Seconds(json, "MinIdleTimeSeconds", ctx);
            }
            return config;
        });
    ReactiveAssets::RegisterReactiveAssetClass<IdleIncomeControllerReactiveAsset>(
        db, "IdleIncomeControllerReactiveAsset");
}

} // namespace Kavo::Ringfort::IdleIncome
