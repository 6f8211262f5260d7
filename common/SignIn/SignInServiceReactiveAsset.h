// The reactive asset through which the sign-in page reaches the sign-in service an install binds.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "SignIn/ISignInService.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::SignIn {

class SignInServiceReactiveAsset final : public ReactiveAssets::ReactiveAsset<ISignInService> {};

// Registers "SignInServiceReactiveAsset" (a file stores no service; one is bound at run time).
void RegisterSignInAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::SignIn
