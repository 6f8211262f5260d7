// The reactive asset of one screen effect; the start-up binds a new effect into every such asset.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ScreenEffects/IScreenEffect.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::ScreenEffects {

class ScreenEffectReactiveAsset : public ReactiveAssets::ReactiveAsset<IScreenEffect> {};

// Registers "ScreenEffectReactiveAsset" (a file stores no value for it: the start-up fills it).
void RegisterScreenEffectsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::ScreenEffects
