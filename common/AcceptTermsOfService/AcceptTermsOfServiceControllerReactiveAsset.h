// The reactive asset through which the acceptance pop-ups reach the controller the start-up binds.
#pragma once

#include "AcceptTermsOfService/AcceptTermsOfServiceController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::AcceptTermsOfService {

class AcceptTermsOfServiceControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<AcceptTermsOfServiceController> {};

// Registers "AcceptTermsOfServiceControllerReactiveAsset" (a file stores no value: the start-up
// binds it).
void RegisterAcceptTermsOfServiceAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::AcceptTermsOfService
