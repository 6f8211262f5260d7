/*
 * Registers the analytics service's reactive asset class, with a value reader that ignores the
 * JSON and returns a null service reference.
 */
#include "Analytics/AnalyticsServiceReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Analytics {

void RegisterAnalyticsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<AnalyticsServiceReactiveAsset>(
        db, "AnalyticsServiceReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IAnalyticsService>(); });
}

} // namespace Kavo::Analytics
