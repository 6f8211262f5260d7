/*
 * Registers the asset class with a loader that ignores the file's JSON and returns a null
 * controller, so the asset has no controller until one is bound.
 */
#include "AcceptTermsOfService/AcceptTermsOfServiceControllerReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::AcceptTermsOfService {

void RegisterAcceptTermsOfServiceAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<AcceptTermsOfServiceControllerReactiveAsset>(
        db, "AcceptTermsOfServiceControllerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) {
            return sys::Ref<AcceptTermsOfServiceController>();
        });
}

} // namespace Kavo::AcceptTermsOfService
