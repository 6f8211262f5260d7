/*
 * Registers the asset class under its name with a factory that ignores the JSON and load context
 * and yields a null controller reference.
 */
#include "RateApp/RateAppPopUpControllerReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::RateApp {

void RegisterRateAppAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<RateAppPopUpControllerReactiveAsset>(
        db, "RateAppPopUpControllerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IRateAppPopUpController>(); });
}

} // namespace Kavo::RateApp
