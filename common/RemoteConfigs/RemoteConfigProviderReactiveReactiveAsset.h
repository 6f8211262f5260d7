// The reactive asset through which a remote-config provider is bound and found.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "RemoteConfigs/IReactiveRemoteConfigProvider.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::RemoteConfigs {

class RemoteConfigProviderReactiveReactiveAsset
    : public ReactiveAssets::ReactiveAsset<IReactiveRemoteConfigProvider> {};

// Registers "RemoteConfigProviderReactiveReactiveAsset" (a file stores no provider).
void RegisterRemoteConfigsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::RemoteConfigs
