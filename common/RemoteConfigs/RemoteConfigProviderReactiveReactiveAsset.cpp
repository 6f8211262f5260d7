/*
 * The loader callback ignores the file's JSON and the load context and returns a null reference,
 * so loading supplies no provider and one has to be bound separately.
 */
#include "RemoteConfigs/RemoteConfigProviderReactiveReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::RemoteConfigs {

void RegisterRemoteConfigsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<RemoteConfigProviderReactiveReactiveAsset>(
        db, "RemoteConfigProviderReactiveReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) {
            return sys::Ref<IReactiveRemoteConfigProvider>();
        });
}

} // namespace Kavo::RemoteConfigs
