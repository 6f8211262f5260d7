// Plays its screen effect each time the effect reaches it (so also on every enable), without
// waiting for the play.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ScreenEffects/IScreenEffect.h"

namespace Kavo::ScreenEffects {

class PlayScreenEffectOnEnable : public ReactiveAssets::ReactiveAssetReferenceComponent<IScreenEffect> {
public:
    ENGINE_CLONEABLE(PlayScreenEffectOnEnable)

protected:
    // A play refused because one runs is logged; the running play goes on.
    void OnModelChanged(const sys::Ref<IScreenEffect>& model) override;
};

} // namespace Kavo::ScreenEffects
