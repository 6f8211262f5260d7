// The reactive asset through which the tooltip overlay and game code reach the bound tooltips.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "Tooltips/ITooltipController.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Tooltips {

class TooltipControllerReactiveAsset : public ReactiveAssets::ReactiveAsset<ITooltipController> {};

// Registers "TooltipControllerReactiveAsset" (a file stores no value for it: the start-up fills it).
void RegisterTooltipsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Tooltips
