// The reactive asset through which the analytics service is bound and found.
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Analytics {

class AnalyticsServiceReactiveAsset : public ReactiveAssets::ReactiveAsset<IAnalyticsService> {};

// Registers "AnalyticsServiceReactiveAsset" (a file stores no service; one is bound at run time).
void RegisterAnalyticsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Analytics
