// The reactive asset through which the session provider is bound and found.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "Sessions/ISessionProvider.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Sessions {

class SessionProviderReactiveAsset : public ReactiveAssets::ReactiveAsset<ISessionProvider> {};

// Registers "SessionProviderReactiveAsset" (a file stores no provider; one is bound at run time)
// and the conditions "IsSessionCount" and "IsTimeSinceSessionStart", which name the asset as
// "sessionProvider".
void RegisterSessionsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Sessions
