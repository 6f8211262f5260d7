// The reactive asset through which components reach the bound time provider.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "TimeProvider/ITimeProvider.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::TimeProviders {

class TimeProviderReactiveAsset : public ReactiveAssets::ReactiveAsset<ITimeProvider> {};

// Registers "TimeProviderReactiveAsset" (a file stores no value for it: the container fills it).
void RegisterTimeProviderAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::TimeProviders
