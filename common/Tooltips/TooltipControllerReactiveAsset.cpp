/*
 * Registers the tooltip asset class with a loader that ignores the file's content and yields a
 * null controller, to be set later.
 */
#include "Tooltips/TooltipControllerReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Tooltips {

void RegisterTooltipsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<TooltipControllerReactiveAsset>(
        db, "TooltipControllerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<ITooltipController>(); });
}

} // namespace Kavo::Tooltips
