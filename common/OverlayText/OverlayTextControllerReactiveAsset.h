// The reactive asset through which the overlay scene and game code reach the bound overlay text
// service.
#pragma once

#include "OverlayText/IOverlayTextController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::OverlayText {

class OverlayTextControllerReactiveAsset : public ReactiveAssets::ReactiveAsset<IOverlayTextController> {};

// Registers "OverlayTextControllerReactiveAsset" (a file stores no value for it: the start-up
// fills it).
void RegisterOverlayTextAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::OverlayText
