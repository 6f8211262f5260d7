/*
 * Registers the asset class under its own name, with a loader that ignores its arguments and
 * returns a null handler reference.
 */
#include "Requests/RequestHandlerReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Requests {

void RegisterRequestsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<RequestHandlerReactiveAsset>(
        db, "RequestHandlerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IRequestHandler<>>(); });
}

} // namespace Kavo::Requests
