// The reactive asset through which the request handler is bound and found.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "Requests/IRequestHandler.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Requests {

class RequestHandlerReactiveAsset : public ReactiveAssets::ReactiveAsset<IRequestHandler<>> {};

// Registers "RequestHandlerReactiveAsset" (a file stores no handler; one is bound at run time).
void RegisterRequestsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Requests
