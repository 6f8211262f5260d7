/*
 * Registers the screen-effect asset class with a reader that ignores the JSON and yields a null
 * effect, to be bound later.
 */
#include "ScreenEffects/ScreenEffectReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::ScreenEffects {

void RegisterScreenEffectsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<ScreenEffectReactiveAsset>(
        db, "ScreenEffectReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IScreenEffect>(); });
}

} // namespace Kavo::ScreenEffects
