// The reactive asset through which the pop-up reaches the prompt's controller.
#pragma once

#include "RateApp/IRateAppPopUpController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::RateApp {

class RateAppPopUpControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IRateAppPopUpController> {};

// Registers "RateAppPopUpControllerReactiveAsset" (a file stores no controller; one is bound at run
// time).
void RegisterRateAppAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::RateApp
