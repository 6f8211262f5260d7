/*
 * Registers the timed advert placement assets with the asset database, so that they can be loaded
 * by class name. The two config classes share one JSON reader, while the two manager classes are
 * registered without a reader.
 */
#include "Ads/Placements/TimedAdPlacementManager.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Ads {

namespace {

// A missing or null entry gives {0, 0}, and [30, 60] gives {30, 60}. Anything else, such as a
// single number or three values, is reported through ctx.Fail with the offending JSON.
std::pair<float, float> ReadRange(const nlohmann::json& json, const char* name,
                                  engine::AssetLoadContext& ctx) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return {0.0f, 0.0f};
    }
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        ctx.Fail(std::string("\"") + name + "\" must be [minimum, maximum] in seconds, not " + it->dump());
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// JSON that is not an object leaves the config with its default values.
sys::Ref<TimedAdPlacementManagerConfig> ReadConfig(const nlohmann::json& json,
                                                   engine::AssetLoadContext& ctx) {
    auto config = sys::MakeRef<TimedAdPlacementManagerConfig>();
    if (json.is_object()) {
        config->InitialDelayRangeInSeconds = ReadRange(json, "InitialDelayRangeInSeconds", ctx);
        config->AdFrequencyRangeInSeconds = ReadRange(json, "AdFrequencyRangeInSeconds", ctx);
    }
    return config;
}

} // namespace

void RegisterAdPlacementsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<TimedAdPlacementManagerConfigReactiveAsset>(
        db, "TimedAdPlacementManagerConfigReactiveAsset", ReadConfig);
    ReactiveAssets::RegisterReactiveAssetClass<TimedAdManagerConfigReactiveAsset>(
        db, "TimedAdManagerConfigReactiveAsset", ReadConfig);
    ReactiveAssets::RegisterReactiveAssetClass<TimedAdPlacementManagerReactiveAsset>(
        db, "TimedAdPlacementManagerReactiveAsset");
    ReactiveAssets::RegisterReactiveAssetClass<TimedAdManagerReactiveAsset>(db,
                                                                            "TimedAdManagerReactiveAsset");
}

} // namespace Kavo::Ads
