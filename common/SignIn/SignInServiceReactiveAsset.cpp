/*
 * Gives the asset database a loader for the sign-in asset that ignores its JSON and context and
 * yields a null service reference.
 */
#include "SignIn/SignInServiceReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::SignIn {

void RegisterSignInAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<SignInServiceReactiveAsset>(
        db, "SignInServiceReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<ISignInService>(); });
}

} // namespace Kavo::SignIn
