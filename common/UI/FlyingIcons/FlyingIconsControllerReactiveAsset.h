// The reactive asset that holds one kind of flying icon's controller; the start-up binds a new
// controller into every such asset.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::FlyingIcons {

class FlyingIconsControllerReactiveAsset : public ReactiveAssets::ReactiveAsset<IFlyingIconsController> {
public:
    static constexpr const char* PremiumCurrencyAssetName = "PremiumCurrencyFlyingIconsController";
};

// Registers "FlyingIconsControllerReactiveAsset" (a file stores no value for it: the start-up
// fills it).
void RegisterFlyingIconsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::FlyingIcons
